#pragma once

#include "platform/action.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariant>

class QQuickItem;

namespace corvena {

/// One finger from down to up, in the touched item's coordinates.
struct Touch {
    QPointF start;
    QPointF end;
    bool inside = false; ///< Whether it ended on the item.

    [[nodiscard]] QPointF travel() const { return end - start; }
};

struct TouchHandlers {
    Action onPress;
    /// Every release, also outside the item; not when a scroll view has taken the touch over.
    std::function<void(const Touch&)> onRelease;
    /// The release of a press that never went further than the platform's drag distance, which may lie just
    /// beyond the item's edge.
    Action onTap;
    /// The second of two quick taps, after its `onTap`.
    Action onDoubleTap;

    [[nodiscard]] bool any() const { return onPress || onRelease || onTap || onDoubleTap; }
};

/// A handle on something drawn. Its parent owns the item; a handle on nothing, or on an item that was
/// removed, ignores every call. Coordinates are content units, relative to the parent.
class Item {
public:
    Item() = default;
    explicit Item(QQuickItem* item);

    /// Whether the item stands.
    explicit operator bool() const { return native() != nullptr; }

    [[nodiscard]] QRectF rect() const;
    void setRect(const QRectF& rect) const;
    void moveTo(QPointF topLeft) const;
    void setVisible(bool visible) const;
    /// A disabled item and its children let touches pass.
    void setEnabled(bool enabled) const;
    void setAlpha(qreal alpha) const;
    /// The name under which the driver lists it as a control.
    void setName(const QString& name) const;

    void toFront() const;
    void toBack() const;

    /// These end with the item. A fade of no length does nothing.
    void fadeIn(Millis duration) const;
    /// Hides the item once it has faded.
    void fadeOut(Millis duration) const;
    /// Glides to where it stands, from `offset` away.
    void slideIn(QPointF offset, Millis duration) const;

    /// An item that brings no touch area of its own, such as a picture, is given one. Where `wash` is given,
    /// it lies over the item while a finger is down on it, in place of the item's own pressed look.
    void onTouch(TouchHandlers handlers, const QColor& wash = Qt::transparent) const;

    /// Takes the item and its children off the screen and silences their handlers. Safe inside one of those.
    void remove() const;

    // The rest is for the platform's own items, which are written in QML.

    [[nodiscard]] QQuickItem* native() const;
    /// Whether the item has the property, for code that meets items of several kinds. Each of the calls below
    /// warns of a name that the item lacks.
    [[nodiscard]] bool has(const char* property) const;
    void set(const char* property, const QVariant& value) const;
    [[nodiscard]] QVariant get(const char* property) const;
    /// Calls a QML function with as many arguments as are given.
    void call(const char* function, const QVariant& first = {}, const QVariant& second = {}) const;
    /// The item held by a property.
    [[nodiscard]] Item part(const char* property) const;
    /// Listens to a QML signal declared as `name(var value)`, until the item is removed.
    void on(const char* name, std::function<void(const QVariant&)> handler) const;
    /// Listens to a signal without parameters; an empty `handler` is ignored.
    void on(const char* name, const Action& handler) const;

private:
    QPointer<QObject> object_;
};

/// Qt passes over a property that an item lacks in silence, which would hide a misspelt name: this warns.
[[nodiscard]] bool hasProperty(const QQuickItem& item, const char* property);

} // namespace corvena
