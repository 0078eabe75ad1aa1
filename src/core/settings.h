#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace corvena {

/// The addresses and keys that differ from one deployment to the next. Roots and folders end in "/".
struct Settings {
    QString publisher;
    QString promoPictures;
    QString olderEndpoints;
    QString weatherApi;
    QString weatherIcons;
    QString weatherKey;
    QString weatherTown;
    QString mapService;
    QString probe;
    QString homePage;
    QString facebookPage;
    QString instagramPage;
    QString firmPage;
    QString appleStorePage;
    QString androidStorePage;
    QString androidDownloadPage;
    QString analyticsKeyApple;
    QString analyticsKeyOther;
    QString socialAppId;
    QString contact;
    QString packageId;

    /// The values of the build, except where `environment` has a variable of the same name.
    [[nodiscard]] static Settings from(const QProcessEnvironment& environment);
};

} // namespace corvena
