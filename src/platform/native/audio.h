#pragma once

#include "platform/files.h"

#include <map>
#include <memory>

class QObject;

namespace corvena {

class Display;

/// Plays short sounds on numbered channels. The sound system is loaded with the first one.
/// A machine without an audio device stays silent.
class Audio {
public:
    Audio(const Files& files, const Display& display);
    ~Audio();

    /// Plays the file once, in place of the sound that the channel held.
    void play(const File& file, int channel);
    /// Stops the channel's sound and frees it.
    void dispose(int channel);

    /// The file name of the sound that the channel holds, heard or not; empty for a free channel.
    [[nodiscard]] QString soundOn(int channel) const;

private:
    struct Sound {
        QString name;
        std::unique_ptr<QObject> player;
    };

    const Files& files_;
    const Display& display_;
    std::map<int, Sound> channels_;
};

} // namespace corvena
