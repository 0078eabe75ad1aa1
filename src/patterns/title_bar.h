#pragma once

#include "patterns/page.h"

namespace corvena {

/// Frames of the themes' icon tables.
namespace icon {
inline constexpr int star = 9;
inline constexpr int tick = 15;
inline constexpr int done = 27;
inline constexpr int location = 51;
inline constexpr int search = 52;
inline constexpr int options = 53;
inline constexpr int home = 54;
inline constexpr int back = 55;
inline constexpr int forward = 108;
inline constexpr int backward = 109;
inline constexpr int stop = 110;
} // namespace icon

struct TitleSpec {
    QString text;
    int size = MyData::fontSize1;
    /// A long title starts higher, to leave room for a second line; any other shrinks to fit one.
    bool isLong = false;
    qreal widthShare = 0.7;
};

/// The title and the two buttons of a live scene's bar, each made when its step comes.
class TitleBar : public PagePart {
public:
    enum class Side { Left, Right };

    explicit TitleBar(const PagePart& page) : PagePart(page) {}

    /// The buttons act on press.
    void addButton(const QString& name, Side side, int icon, Action onPress);
    void addBack(Action onPress) { addButton("backButton", Side::Left, icon::back, std::move(onPress)); }
    void addHome(Action onPress, const QString& name = "homeButton") {
        addButton(name, Side::Right, icon::home, std::move(onPress));
    }

    /// Replaces the title shown before.
    void setTitle(const TitleSpec& title);
    /// A name from the server: smaller and on two lines when its `length` is more than fits one.
    void setNameTitle(const QString& name, qsizetype length, qreal limitOnWideScreen);
    /// A title that takes more lines at its size than its place holds (two for a long one, else one) is set
    /// smaller, as a long name is.
    void setFittedTitle(TitleSpec title);
    [[nodiscard]] const Item& title() const { return title_; }

    /// Whether the text has more bytes than a title line holds, at about `byteWidth` units each.
    [[nodiscard]] bool exceedsLine(const QString& text, qreal byteWidth) const;

    /// Whether it takes more than one line at its size.
    [[nodiscard]] bool wraps(const TitleSpec& title) const;

    /// Whatever exists of the title and the buttons.
    void toFront() const;
    /// From `delay` on, brings them to the front whenever the app resumes or the device is turned.
    void keepInFront(Millis delay);

private:
    [[nodiscard]] int rows(const TitleSpec& title) const;
    [[nodiscard]] TextSpec textSpec(const TitleSpec& title) const;

    Item title_;
    QStringList buttons_;
};

} // namespace corvena
