#pragma once

#include "catalogue/catalogue.h"
#include "patterns/older/older_title_bar.h"
#include "shell/language_buttons.h"

namespace corvena {

/// The choice of language and islands, which leads on by itself once a language is tapped.
class OlderLanguageChooser : public Page {
public:
    /// Decided when the view is created, and kept with it.
    struct Mode {
        bool firstRun = true;
    };

    OlderLanguageChooser(App& app, Visit& visit, const Mode& mode) : Page(app, visit), mode_(mode) {}

    static void load(App& app, const Mode&);
    static void create(App& app, const Item& view, Mode& mode);
    void didShow();

private:
    void addIslandBoxes();
    void addLanguages();
    void selectLanguage(int langID);
    void leadOn();
    void goHome();
    [[nodiscard]] int tickedIslands() const;

    const Mode& mode_;
    const Catalogue catalogue_{app.platform.files};
    OlderTitleBar bars_{*this};
    LanguageButtons languageButtons_;
};

} // namespace corvena
