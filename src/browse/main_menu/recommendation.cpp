/*
 * Hands a recommendation in the user's language, with two store addresses, to the mail composer on
 * Android and to a mailto address on other devices.
 */
#include "browse/main_menu/recommendation.h"

#include "core/app.h"

#include <QUrl>

namespace corvena {

void recommendByMail(const App& app) {
    constexpr Words recommendText{
        "Aquí hay una aplicación que disfrutarás:", "Here is an app that you will enjoy:",
        "Hier ist eine App, die Du genießen wirst:", "Ecco un'app che ti piacerà:"};
    const Settings& settings = app.settings;
    const auto body = [&](const QString& first, const QString& second) {
        return recommendText[app.mydata.langID] + "\n\n\n" + first + "\n\n" + second + "\n\n";
    };
    if (app.mydata.device == u"android") {
        app.platform.launcher.composeMail("Corvena Quilena App",
                                          body(settings.androidDownloadPage, settings.appleStorePage));
        return;
    }
    // A mailto body separates its lines with CR LF. The breaks are converted before the
    // percent-encoding, because afterwards there would be no plain line feed left to find.
    const QString text = body(settings.appleStorePage, settings.androidStorePage).replace("\n", "\r\n");
    // Only letters and digits stay as they are.
    app.platform.launcher.openUrl("mailto:?subject=Corvena%20Quilena%20App&body=" +
                                  QUrl::toPercentEncoding(text, {}, "-._~"));
}

} // namespace corvena
