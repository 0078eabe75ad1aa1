#pragma once

#include <QQuickWindow>

#include <cstdio>
#include <functional>

/// Prints one line as soon as the window has shown a frame for which `counts` holds.
inline void announceFirstFrame(QQuickWindow& window, std::function<bool()> counts) {
    QObject::connect(&window, &QQuickWindow::frameSwapped,
                     [counts = std::move(counts), done = false]() mutable {
                         if (done || !counts())
                             return;
                         done = true;
                         std::puts("frame");
                         std::fflush(stdout);
                     });
}
