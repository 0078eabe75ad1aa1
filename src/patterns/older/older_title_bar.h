#pragma once

#include "patterns/title_bar.h"

namespace corvena {

/// White frames of the icon table, for the dark bars.
namespace older_icon {
inline constexpr int back = 97;
inline constexpr int home = 98;
inline constexpr int info = 99;
inline constexpr int options = 100;
} // namespace older_icon

struct OlderTitleSpec {
    QString name = "title3";
    QString caption;
    int size = 22;
    qreal widthShare = 0.7;
    Millis fadeIn = 1000ms;
};

/// The dark bars of the older scenes, all made of toolkit controls, each when its step comes.
class OlderTitleBar : public PagePart {
public:
    using Side = TitleBar::Side;

    explicit OlderTitleBar(const PagePart& page) : PagePart(page) {}

    [[nodiscard]] QRectF topBar() const { return layout.across(layout.screen.top(), 70); }
    [[nodiscard]] QRectF bottomBar() const { return layout.across(layout.screen.bottom() - 55, 55); }

    void addTopBar(const QString& image = "bg3b_title.png", Millis fadeIn = 0ms);
    void addBottomBar(Millis fadeIn = 0ms);

    /// The buttons act on press.
    void addButton(const QString& name, Side side, int icon, Action onPress);
    void addBack(Action onPress) {
        addButton("backButton", Side::Left, older_icon::back, std::move(onPress));
    }
    void addHome(Action onPress) {
        addButton("homeButton", Side::Right, older_icon::home, std::move(onPress));
    }

    /// White, level with the buttons; a long one takes two lines.
    void addTitle(const OlderTitleSpec& title);

    /// Whatever exists of the bars, the title and the buttons.
    void toFront() const;
    /// From `delay` on, brings them to the front whenever the app resumes or the device is turned.
    void keepInFront(Millis delay);

private:
    QStringList onBars_;
};

} // namespace corvena
