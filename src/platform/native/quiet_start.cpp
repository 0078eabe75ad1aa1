#include "platform/native/quiet_start.h"

#include <QString>

#include <atomic>

namespace corvena {
namespace {

std::atomic<QtMessageHandler> nextHandler;
int standing = 0; // Made and ended on the main thread only.

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool isHarmless =
        type == QtInfoMsg || message.endsWith(u"You should not use it as a QML type.") ||
        message.startsWith(u"No suitable graphics backend found") || // It then draws in software.
        message.endsWith(u"Using CPU conversion.") ||
        message.startsWith(u"PulseAudioService:"); // The machine has no sound server.
    if (!isHarmless)
        nextHandler.load()(type, context, message);
}

} // namespace

QuietStart::QuietStart() {
    if (standing++ == 0)
        nextHandler = qInstallMessageHandler(filter);
}

QuietStart::~QuietStart() {
    if (--standing == 0)
        qInstallMessageHandler(nextHandler);
}

} // namespace corvena
