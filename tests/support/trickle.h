#pragma once

#include "publisher/stand_in.h"

#include <QTest>

namespace corvena {

/// Waits on the wall clock until the stand-in's trickles have sent two more bytes, so that the virtual time
/// that a test lets pass next has an answer that is still coming. False when none came within 20 s.
[[nodiscard]] inline bool awaitMoreTrickle(const publisher::StandIn& server) {
    const int before = server.trickled();
    return QTest::qWaitFor([&] { return server.trickled() >= before + 2; }, 20'000);
}

} // namespace corvena
