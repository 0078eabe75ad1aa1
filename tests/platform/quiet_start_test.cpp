#include "platform/native/quiet_start.h"
#include "support/caught_warnings.h"

#include <gmock/gmock.h>

#include <memory>

namespace corvena {
namespace {

using testing::ElementsAre;

TEST(QuietStart, OverlappingOnesDropOnlyRemarksUntilTheLastHasEnded) {
    CaughtWarnings warnings;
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
    EXPECT_THAT(warnings.take(), ElementsAre("a fault", "another fault", "PulseAudioService: no server"));
}

} // namespace
} // namespace corvena
