#pragma once

#include "catalogue/sync.h"
#include "patterns/page.h"

namespace corvena {

/// What tells the two intro scenes apart, and what each remembers for the run.
struct IntroScene {
    const char* firstText;
    qreal fullTitleSize;
    /// The update intro has its notice and its swipes; the first-run intro listens for location instead.
    bool isUpdate = false;

    QString captionLang; ///< The language at the first opening.
    bool done = false;
};

inline const IntroScene firstRunIntro{.firstText = "intro2", .fullTitleSize = 33};
inline const IntroScene updateIntro{.firstText = "intro3", .fullTitleSize = 39, .isUpdate = true};

/// Shows the introduction while the catalogue sync runs.
class Intro : public Page {
public:
    Intro(App& app, Visit& visit, IntroScene& scene, Sync& sync);

    static void load(App& app, IntroScene& scene, const Sync&);
    static void create(App& app, const Item& view, const IntroScene&, const Sync&) { addBackdrop(app, view); }
    void didShow();

private:
    void createTitle();
    void addUpdateNoticeAndSwipes();
    [[nodiscard]] TouchHandlers swipes();
    void createTexts();
    void startSync();
    void watchSync();
    void showAlertBox(const QString& text);
    [[nodiscard]] int titleSize() const;

    IntroScene& scene_;
    Sync& sync_;
    const bool connected_;
    Control button_;
    Subscription watch_;
    bool waitStarted_ = false;
    bool waitOver_ = false;
};

} // namespace corvena
