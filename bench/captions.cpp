/*
 * Times how long one very long text takes to lay out and remove, once in a rectangle of height 0
 * and once in one 40 high, and holds the second time against the first. The target therefore
 * counts in plain layouts and does not depend on how fast the machine is.
 */
#include "figures.h"
#include "platform/display/text.h"
#include "platform/platform.h"
#include "platform/visit.h"

#include <QTemporaryDir>

#include <limits>

namespace corvena::bench {

Figures measureCaptions() {
    const QTemporaryDir dataDir;
    Platform platform(
        {.dataDir = dataDir.path(), .pixels = {640, 960}, .time = Time::Virtual, .driven = true},
        {.content = {320, 480}, .defaultFont = "GOTHIC.TTF"});
    const Visit visit(platform, platform.display.sceneLayer());
    // The repeated piece is 32 characters long with its closing space, so 10,000 of them make the
    // 320,000 of the figure's name.
    const QString text = QString("Apartamentos Turísticos Mirador ").repeated(10'000);
    // A caption that shrinks tries several sizes; a long text must not make each try cost a whole layout.
    const auto fastest = [&](qreal height) {
        // The fastest of three tries counts, since other work on the machine can only lengthen a
        // try.
        double least = std::numeric_limits<double>::max();
        for (int tries = 0; tries < 3; ++tries)
            least = std::min(least, millisecondsOf([&] {
                                 addText(visit.layer(), {.text = text, .rect = {0, 0, 200, height}}).remove();
                             }));
        return least;
    };
    const double plain = fastest(0);
    const double shrinking = fastest(40);
    return {{"a shrinking caption of 320,000 characters", "ms", shrinking, plain, "one plain layout of it",
             "at most 6 times", shrinking <= 6 * plain}};
}

} // namespace corvena::bench
