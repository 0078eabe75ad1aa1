#include "platform/native/quiet_start.h"

#include <gmock/gmock.h>

#include <QStringList>

#include <memory>

namespace corvena {
namespace {

using testing::ElementsAre;

QStringList heard;

void listen(QtMsgType, const QMessageLogContext&, const QString& message) {
    heard.append(message);
}

TEST(QuietStart, OverlappingOnesDropOnlyRemarksUntilTheLastHasEnded) {
    const QtMessageHandler before = qInstallMessageHandler(listen);
    {
        // The web engine's start may outlast a player's, which began after it.
        auto engine = std::make_unique<QuietStart>();
        const QuietStart player;
        qWarning("No suitable graphics backend found");
        qWarning("a fault");
        engine.reset();
        qWarning("PulseAudioService: no server");
        qWarning("another fault");
    }
    qWarning("PulseAudioService: no server");
    qInstallMessageHandler(before);
    EXPECT_THAT(heard, ElementsAre("a fault", "another fault", "PulseAudioService: no server"));
}

} // namespace
} // namespace corvena
