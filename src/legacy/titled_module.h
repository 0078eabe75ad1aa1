#pragma once

#include "legacy/legacy_module.h"

namespace corvena {

struct LegacyTitle {
    QString name;
    QString caption;
    int fontSize;
    Millis delay;
};

/// The frame of the legacy scenes that show something from the publisher: the legacy title bar, a check of
/// the connection and a progress bar.
class TitledModule : public LegacyModule {
public:
    TitledModule(App& app, Visit& visit, const LegacyTitle& title);

    static constexpr auto backdrop = "bgA06a.jpg";

    void clean() { highDrum.dispose(app); }

protected:
    /// The back button leads to `backScene`, the home button to the main menu.
    void addButtons(const QString& backScene);
    /// Where the content starts.
    [[nodiscard]] qreal contentTop() const { return 120 + mydata._TCH; }
    /// A value that is set before the bar has been made becomes its first.
    void setProgress(qreal value);
    void hideProgress() const { progressBar_.hide(); }

private:
    void addTitle(const LegacyTitle& title);
    void checkNetwork();

    ProgressBar progressBar_;
    std::optional<qreal> progress_;
};

} // namespace corvena
