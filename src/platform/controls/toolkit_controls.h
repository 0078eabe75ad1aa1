#pragma once

#include "platform/controls/table_view.h"
#include "platform/display/text.h"
#include "platform/files.h"

#include <QMarginsF>

#include <vector>

/// What the toolkit's controls are made from, and the handles on them. In every spec, `name` is the control's
/// handle, an empty `parent` means the visit's layer, and what is left out is taken from the `theme`.
namespace corvena {

struct Theme;

/// A label, text or button: a box with a caption, an icon or both.
struct ControlSpec {
    QString name;
    QRectF rect; ///< Given a height the caption shrinks to fit; without one the box is as tall as its text.
    Item parent;
    QString theme;
    QString caption; ///< "|" breaks the line.
    int icon = 0;    ///< A frame of the theme's icon table.
    std::optional<qreal> iconSize;
    std::optional<QColor> fill;
    std::optional<QColor> ink;
    std::optional<QColor> outline;
    std::optional<qreal> radius;
    std::optional<QMarginsF> padding;
    std::optional<QString> font;
    std::optional<int> fontSize;
    Align align = Align::Center;
    bool atTop = false; ///< The caption starts at the top of the box instead of being centred in it.
    Millis fadeIn{0};
    TouchHandlers touch;
};

class Control : public Item {
public:
    Control() = default;
    Control(const Item& item, const Theme& theme) : Item(item), theme_(&theme) {}

    void setCaption(const QString& caption) const;
    void setIcon(int frame) const;
    void setFill(const QColor& color) const { set("fill", color); }
    void setInk(const QColor& color) const { set("ink", color); }
    void setOutline(const QColor& color) const { set("outline", color); }
    /// Makes the box as tall as its present caption but ends it at `bottom`. The caption shrinks where that
    /// is too little, or where a word is wider than the box.
    void fitAbove(qreal bottom) const { fitBetween(0, bottom); }
    /// The same, but the box keeps at least its present height.
    void growAbove(qreal bottom) const { fitBetween(rect().height(), bottom); }

private:
    void fitBetween(qreal leastHeight, qreal bottom) const;

    const Theme* theme_ = nullptr;
};

/// A switch, check box or radio button.
struct ToggleSpec {
    QString name;
    QRectF rect;
    Item parent;
    QString theme;
    bool on = false;
    QString group;   ///< Turning one member of a group on turns the others off.
    QString caption; ///< Check boxes only, like the next two.
    std::optional<int> fontSize;
    Align align = Align::Left; ///< The box stands on the side that the caption is aligned to.
    /// The user worked it; the argument is its state afterwards.
    std::function<void(bool on)> onTurn;
};

struct ProgressSpec {
    QString name;
    QRectF rect;
    QString theme;
    qreal value = 0;
    std::optional<QColor> color;
    /// The words on the bar for a value; none without it.
    std::function<QString(qreal value)> label;
    Millis fade{0}; ///< In and out.
};

class ProgressBar : public Item {
public:
    ProgressBar() = default;
    ProgressBar(const Item& item, const ProgressSpec& spec)
        : Item(item), label_(spec.label), fade_(spec.fade) {}

    /// From 0 to 1.
    void setValue(qreal value) const;
    void hide() const;

private:
    std::function<QString(qreal)> label_;
    Millis fade_{0};
};

struct ListRow {
    QString caption;
    std::optional<File> image;
    int icon = 0;
};

struct ListSpec {
    QString name;
    QRectF rect;
    QString theme;
    std::vector<ListRow> rows;
    qreal rowHeight = 40;
    qreal imageSize = 60;
    std::optional<File> fallbackImage;
    std::optional<QColor> fill;
    std::optional<QColor> ink;
    std::optional<int> fontSize;
    Align align = Align::Left;
    bool scrolls = true;
    Millis fadeIn{0};
    std::function<void(int index)> onSelect; ///< From 0.
};

class List : public TableView {
public:
    using Rows = std::vector<ListRow>;

    List() = default;
    List(const Item& item, std::shared_ptr<Rows> rows) : TableView(item), rows_(std::move(rows)) {}

    void setRows(Rows rows) const;

private:
    std::shared_ptr<Rows> rows_;
};

/// A view of pictures that is paged sideways. Pages count from 1; one without a picture stays empty.
struct PagerSpec {
    QString name;
    QRectF rect;
    Item parent;
    std::vector<File> pages;
    int page = 1;
    std::function<void(int page)> onPageShown; ///< A scroll has ended on this page.
    std::function<void(bool held)> onHold;     ///< A finger came down on it, or left.
};

class Pager : public Item {
public:
    Pager() = default;
    explicit Pager(const Item& item) : Item(item) {}

    void turnTo(int page) const;
};

struct WindowSpec {
    QString name;
    QRectF rect;
    /// Content wider than the window can be dragged sideways.
    qreal contentWidth = 0;
    /// A gradient from top to bottom; invisible without it.
    std::optional<std::pair<QColor, QColor>> fill;
    Action onPress;
    Action onDragStart;
    Action onDragEnd;
};

/// A modal box with one button.
struct ConfirmSpec {
    QString name;
    QString title;
    QString text;
    QString button;
    int icon = 0;
    Action onButton;
};

} // namespace corvena
