/*
 * Moves, fades, listens to and removes Qt Quick items through handles that may outlive them. The
 * methods reach the item through `native()`, which gives null once it is gone, so a late call does
 * nothing. QML signals arrive through Relay objects that are children of the item, which is how
 * `remove()` finds and silences them. `onTouch()` builds on these parts: it turns a touch area's
 * "began" and "ended" signals into presses, releases, taps and double taps.
 */
#include "platform/display/item.h"

#include "platform/clock.h"
#include "platform/display/relay.h"
#include "platform/display/stage.h"

#include <QPropertyAnimation>

namespace corvena {
namespace {

constexpr Millis doubleTapInterval = 400ms;

/// A new animation of a property replaces the running one, since Qt stops that.
QPropertyAnimation* animate(QQuickItem* item, const char* property, qreal from, qreal to, Millis duration,
                            QEasingCurve::Type easing) {
    // The item is the parent, so a running animation is destroyed with it.
    auto* animation = new QPropertyAnimation(item, property, item);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(static_cast<int>(duration.count()));
    animation->setEasingCurve(easing);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

/// The opacity that the item has when no fade is running.
qreal fullOpacity(const QQuickItem& item) {
    // In a fade from 0 to 0.8 the current opacity may be 0.3; the larger end, 0.8, is what a new
    // fade has to reach. Direct children only, or a child item's fade could be taken for this
    // one's.
    for (const auto* fade : item.findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly))
        if (fade->propertyName() == "opacity" && fade->state() == QAbstractAnimation::Running)
            return std::max(fade->startValue().toReal(), fade->endValue().toReal());
    return item.opacity();
}

// Signals declared in QML have no C++ member to point at, so signal and slot are looked up by
// signature, which must match exactly, as in "began(QVariant)". Without a match the handler is
// dropped with a warning.
void relay(QQuickItem* item, const QByteArray& signature, const char* slot, Relay::Handler handler) {
    const QMetaObject* type = item->metaObject();
    const QMetaObject& relayType = Relay::staticMetaObject;
    const int signal = type->indexOfSignal(signature);
    if (signal < 0) {
        qWarning("%s has no signal %s", type->className(), signature.constData());
        return;
    }
    QObject::connect(item, type->method(signal), new Relay(item, std::move(handler)),
                     relayType.method(relayType.indexOfSlot(slot)));
}

} // namespace

bool hasProperty(const QQuickItem& item, const char* property) {
    if (item.metaObject()->indexOfProperty(property) >= 0)
        return true;
    qWarning("%s has no property %s", item.metaObject()->className(), property);
    return false;
}

Item::Item(QQuickItem* item) : object_(item) {}

// The pointer clears itself when the item is destroyed. The window test covers the time before
// that: `remove()` detaches the item at once but leaves its deletion for later. An item that is
// not in a window therefore counts as gone.
QQuickItem* Item::native() const {
    auto* item = static_cast<QQuickItem*>(object_.data());
    return item && item->window() ? item : nullptr;
}

QRectF Item::rect() const {
    const QQuickItem* item = native();
    return item ? QRectF(item->position(), item->size()) : QRectF();
}

void Item::setRect(const QRectF& rect) const {
    moveTo(rect.topLeft());
    if (QQuickItem* item = native())
        item->setSize(rect.size());
}

void Item::moveTo(QPointF topLeft) const {
    if (QQuickItem* item = native())
        item->setPosition(topLeft);
}

void Item::setVisible(bool visible) const {
    set("visible", visible);
}

void Item::setEnabled(bool enabled) const {
    set("enabled", enabled);
}

void Item::setAlpha(qreal alpha) const {
    set("opacity", alpha);
}

void Item::setName(const QString& name) const {
    set("objectName", name);
}

void Item::toFront() const {
    // The sibling list holds at least the item itself, so it is not empty. An item that is last
    // already is left alone, as Qt refuses to stack an item after itself.
    if (QQuickItem* item = native())
        if (const QQuickItem* last = item->parentItem()->childItems().constLast(); last != item)
            item->stackAfter(last);
}

void Item::toBack() const {
    if (QQuickItem* item = native())
        if (const QQuickItem* first = item->parentItem()->childItems().constFirst(); first != item)
            item->stackBefore(first);
}

void Item::fadeIn(Millis duration) const {
    if (QQuickItem* item = native(); item && duration > 0ms)
        animate(item, "opacity", 0, fullOpacity(*item), duration, QEasingCurve::OutQuad);
}

void Item::fadeOut(Millis duration) const {
    // An animation that is stopped early does not emit `finished`, so a fade in that replaces this
    // one leaves the item visible.
    if (QQuickItem* item = native(); item && duration > 0ms)
        QObject::connect(animate(item, "opacity", item->opacity(), 0, duration, QEasingCurve::InOutQuad),
                         &QAbstractAnimation::finished, item, [item] { item->setVisible(false); });
}

void Item::slideIn(QPointF offset, Millis duration) const {
    // The present position is the goal, so the item must be placed before this is called. At x 20
    // with an offset of 100 it glides from 120 to 20.
    if (QQuickItem* item = native()) {
        animate(item, "x", item->x() + offset.x(), item->x(), duration, QEasingCurve::OutCubic);
        animate(item, "y", item->y() + offset.y(), item->y(), duration, QEasingCurve::OutCubic);
    }
}

void Item::onTouch(TouchHandlers handlers, const QColor& wash) const {
    // Without handlers no touch area is made, so the item does not start to catch touches. Each
    // further call adds listeners beside the earlier ones.
    if (!*this || !handlers.any())
        return;
    // Controls bring their own touch area, which also drives their pressed look.
    Item area = has("touchArea") ? part("touchArea") : Item();
    if (!area)
        area = spawn(*this, "TouchArea", QRectF({}, rect().size()));
    area.setEnabled(true);
    if (wash.alpha() > 0)
        area.set("wash", wash);

    struct State {
        TouchHandlers handlers;
        QPointF start;
        std::optional<Millis> lastTap;
    };
    // Both listeners share this state, which lives as long as either of them.
    const auto state = std::make_shared<State>(State{.handlers = std::move(handlers)});
    area.on("began", [state](const QVariant& at) {
        state->start = at.toPointF();
        callIfSet(state->handlers.onPress);
    });
    area.on("ended", [state, area, &clock = Stage::of(*this)->clock()](const QVariant& at) {
        // Window pixels are coarser than content units; whole units keep swipe thresholds exact.
        const QPointF end = state->start + (at.toPointF() - state->start).toPoint();
        // `inside` is judged by the exact point, not the rounded one. With a start of 10.3 and a
        // release at 60.1, the travel of 49.8 becomes 50 and `end` is 60.3.
        const Touch touch{state->start, end, area.native()->contains(at.toPointF())};
        // Read before `onRelease` runs, since that handler may remove the item; the handle is
        // tested again after it for the same reason, and once more after `onTap`.
        const bool dragged = area.get("dragged").toBool();
        callIfSet(state->handlers.onRelease, touch);
        // A press that stayed within the drag distance taps even where it crossed the item's edge.
        if (dragged || !area)
            return;
        const bool second = state->lastTap && clock.now() - *state->lastTap <= doubleTapInterval;
        // A double tap clears the time, so that a third quick tap starts a new pair: taps at 0,
        // 300 and 500 ms give one double tap, at 300. A gap of exactly 400 ms still counts.
        state->lastTap = second ? std::nullopt : std::optional(clock.now());
        callIfSet(state->handlers.onTap);
        if (second && area)
            callIfSet(state->handlers.onDoubleTap);
    });
}

void Item::remove() const {
    QQuickItem* item = native();
    if (!item)
        return;
    // Handlers are silenced first, so that hiding and detaching the item cannot set them off.
    forEachItem(*item, [](QQuickItem& each) {
        for (Relay* listener : each.findChildren<Relay*>(Qt::FindDirectChildrenOnly))
            listener->silence();
    });
    item->setVisible(false);
    item->setParentItem(nullptr);
    // The call may come from a handler of this very item, whose signal is still being delivered,
    // so the item must not be destroyed here.
    item->deleteLater();
}

bool Item::has(const char* property) const {
    const QQuickItem* item = native();
    return item && item->metaObject()->indexOfProperty(property) >= 0;
}

void Item::set(const char* property, const QVariant& value) const {
    if (QQuickItem* item = native(); item && hasProperty(*item, property))
        item->setProperty(property, value);
}

QVariant Item::get(const char* property) const {
    const QQuickItem* item = native();
    // An invalid QVariant converts to false, zero or a null pointer, so `part()` gives an empty
    // handle for a property that is missing.
    return item && hasProperty(*item, property) ? item->property(property) : QVariant();
}

void Item::call(const char* function, const QVariant& first, const QVariant& second) const {
    // `Q_ARG` keeps the address of its value, not a copy. Taking the value by reference keeps that
    // address valid until the function has been invoked.
    const auto argument = [](const QVariant& value) {
        return value.isValid() ? Q_ARG(QVariant, value) : QGenericArgument();
    };
    if (QQuickItem* item = native())
        QMetaObject::invokeMethod(item, function, argument(first), argument(second));
}

Item Item::part(const char* property) const {
    return Item(get(property).value<QQuickItem*>());
}

void Item::on(const char* name, std::function<void(const QVariant&)> handler) const {
    // A QML parameter of type `var` appears as QVariant in the signal's signature.
    if (QQuickItem* item = native())
        relay(item, QByteArray(name) + "(QVariant)", "fire(QVariant)", std::move(handler));
}

void Item::on(const char* name, const Action& handler) const {
    if (QQuickItem* item = native(); item && handler)
        relay(item, QByteArray(name) + "()", "fire()", [handler](const QVariant&) { handler(); });
}

} // namespace corvena
