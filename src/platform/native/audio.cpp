/*
 * Keeps one player object per channel, made from the "Sound" component and owned by the map, so
 * replacing or erasing an entry destroys its player.
 */
#include "platform/native/audio.h"

#include "platform/display/stage.h"
#include "platform/native/quiet_start.h"

namespace corvena {

Audio::Audio(const Files& files, const Display& display) : files_(files), display_(display) {}

Audio::~Audio() = default;

void Audio::play(const File& file, int channel) {
    const QuietStart quiet;
    QQmlComponent& component = Stage::of(display_.overlayLayer())->component("Sound");
    QObject* player =
        component.createWithInitialProperties({{"file", QUrl::fromLocalFile(files_.path(file))}});
    // The name is stored even if no player could be made, so `soundOn` still reports it.
    channels_[channel] = {file.name, std::unique_ptr<QObject>(player)};
}

void Audio::dispose(int channel) {
    channels_.erase(channel);
}

QString Audio::soundOn(int channel) const {
    const auto found = channels_.find(channel);
    return found == channels_.end() ? QString() : found->second.name;
}

} // namespace corvena
