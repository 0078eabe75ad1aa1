#pragma once

#include <QFile>
#include <QRegularExpression>

namespace corvena {

/// Of this process, in MiB, at its highest so far.
inline double peakMiB() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

/// Lets the peak start again from what the process holds now, so that what came before hides nothing.
inline bool forgetPeak() {
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace corvena
