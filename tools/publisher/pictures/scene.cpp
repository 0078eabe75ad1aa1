/*
 * Turns a motif and a seed into a drawing, taking the scene, the light and the mirroring from
 * remainders of the same number.
 */
#include "scene.h"

#include <QStringList>

#include <span>

namespace corvena::publisher::pictures {
namespace {

std::span<const Light> lightsOf(const QString& motif) {
    using enum Light;
    static constexpr Light evening[] = {Night, Sunset};
    static constexpr Light daytime[] = {Noon, Sunset, Afternoon, Dawn};
    static constexpr Light anyTime[] = {Noon, Sunset, Dawn, Night, Afternoon};

    if (motif == "nightlife")
        return evening;
    if (motif == "landscape" || motif == "restaurant" || motif == "hotel")
        return anyTime;
    return daytime;
}

} // namespace

Drawing scene(const QString& motif, int seed) {
    const QStringList scenes = drawingsIn("scenes/" + motif);
    // The fallback calls itself, so the landscape folder must hold at least one scene for it to
    // end.
    if (scenes.isEmpty())
        return scene("landscape", seed);

    const auto lights = lightsOf(motif);
    // Seed 5 with two scenes and the daytime lights gives the second scene at sunset, unmirrored,
    // since 5 / 2 = 2 is even.
    const auto turn = static_cast<unsigned>(seed);
    // Each time the scenes come round again, they face the other way.
    return {.name = scenes.at(turn % scenes.size()),
            .light = lights[turn % lights.size()],
            .seed = turn,
            .mirrored = turn / scenes.size() % 2 == 1};
}

} // namespace corvena::publisher::pictures
