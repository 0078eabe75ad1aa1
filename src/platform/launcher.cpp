#include "platform/launcher.h"

#include <QDesktopServices>
#include <QUrl>

namespace corvena {

void Launcher::openUrl(const QString& address) const {
    opened.send(address);
    if (launches_)
        QDesktopServices::openUrl(QUrl(address));
}

void Launcher::composeMail(const QString& subject, const QString& body) const {
    openUrl("mailto:?subject=" + QUrl::toPercentEncoding(subject) +
            "&body=" + QUrl::toPercentEncoding(QString(body).replace("\n", "\r\n")));
}

} // namespace corvena
