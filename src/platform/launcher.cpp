/*
 * Announces each address through `opened` before any program gets it, then through `refused` if
 * none takes it.
 */
#include "platform/launcher.h"

#include <QDesktopServices>
#include <QUrl>

namespace corvena {

Launcher::Launcher(bool launches) {
    if (launches)
        handOver = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
}

void Launcher::openUrl(const QString& address) const {
    opened.send(address);
    if (handOver && !handOver(QUrl(address)))
        refused.send(address);
}

void Launcher::composeMail(const QString& subject, const QString& body) const {
    // Line breaks go out as CR LF: "a\nb" becomes "a%0D%0Ab".
    openUrl("mailto:?subject=" + QUrl::toPercentEncoding(subject) +
            "&body=" + QUrl::toPercentEncoding(QString(body).replace("\n", "\r\n")));
}

} // namespace corvena
