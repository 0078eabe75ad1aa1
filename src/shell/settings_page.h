#pragma once

#include "catalogue/catalogue.h"
#include "patterns/title_bar.h"
#include "shell/language_buttons.h"

namespace corvena {

/// The choice of language, and a word on location services. Until the catalogue exists it leads on to the
/// intro.
class SettingsPage : public Page {
public:
    SettingsPage(App& app, Visit& visit);

    static void load(App& app);
    void didShow();
    static void didHide(App& app);

private:
    void selectLanguage(int langID);
    void markLanguage();
    void goHome();
    void leadOn();
    void showGpsData();
    [[nodiscard]] QString getGpsData();

    const Catalogue catalogue_{app.platform.files};
    const bool canGoBack_ = catalogue_.exists();
    TitleBar titleBar_{*this};
    LanguageButtons languageButtons_;
    Control mainButton_;
    Control gpsTitle_;
    Timer timerGps2_;
    Subscription location_;
};

} // namespace corvena
