/*
 * Builds the settings from the defaults of the build and the environment. A value is looked up
 * first, then has the publisher's address put in where it refers to it, and gets its closing slash
 * last if it is a folder. The publisher itself is therefore read before the rest.
 */
#include "core/settings.h"

#include <QHash>
#include <QUrl>

namespace corvena {
namespace {

QString asFolder(const QString& address) {
    // An empty address stays empty, so that it still reads as not set instead of turning into "/".
    return address.isEmpty() || address.endsWith(u'/') ? address : address + u'/';
}

QString hostAndPort(QUrl url) {
    // authority() would otherwise include the user name and password.
    url.setUserInfo({});
    // A port in the address is kept; without one, https gives 443 and any other scheme 80.
    url.setPort(url.port(url.scheme() == u"https" ? 443 : 80));
    return url.authority();
}

} // namespace

Settings Settings::from(const QProcessEnvironment& environment) {
    const QHash<QString, QString> defaults{
#include "setting_defaults.inc"
    };
    const auto raw = [&](const QString& name) {
        // A variable that is set but empty still replaces the default.
        return environment.value("CORVENA_" + name, defaults.value("CORVENA_" + name));
    };
    const QString publisher = asFolder(raw("PUBLISHER"));
    // The publisher already ends in a slash, so "{publisher}app" needs none between.
    const auto value = [&](const QString& name) { return raw(name).replace("{publisher}", publisher); };

    return {.publisher = publisher,
            .promoPictures = asFolder(value("PROMO_PICTURES")),
            .olderEndpoints = asFolder(value("OLDER_ENDPOINTS")),
            .weatherApi = asFolder(value("WEATHER_API")),
            .weatherIcons = asFolder(value("WEATHER_ICONS")),
            .weatherKey = value("WEATHER_KEY"),
            .weatherTown = value("WEATHER_TOWN"),
            .mapService = asFolder(value("MAP_SERVICE")),
            .probe = value("PROBE").isEmpty() ? hostAndPort(QUrl(publisher)) : value("PROBE"),
            .homePage = value("HOME_PAGE"),
            .facebookPage = value("FACEBOOK_PAGE"),
            .instagramPage = value("INSTAGRAM_PAGE"),
            .firmPage = value("FIRM_PAGE"),
            .appleStorePage = value("APPLE_STORE_PAGE"),
            .androidStorePage = value("ANDROID_STORE_PAGE"),
            .androidDownloadPage = value("ANDROID_DOWNLOAD_PAGE"),
            .analyticsKeyApple = value("ANALYTICS_KEY_APPLE"),
            .analyticsKeyOther = value("ANALYTICS_KEY_OTHER"),
            .socialAppId = value("SOCIAL_APP_ID"),
            .contact = value("CONTACT"),
            .packageId = value("PACKAGE_ID")};
}

} // namespace corvena
