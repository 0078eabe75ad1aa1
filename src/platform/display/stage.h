#pragma once

#include "platform/display/display.h"
#include "platform/display/fonts.h"
#include "platform/display/picture_store.h"
#include "platform/display/text_fit.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>

#include <map>

namespace corvena {

/// The Qt Quick side of the display, shared by the platform's own items. Nothing above the platform sees it.
class Stage : public QQuickWindow {
    Q_OBJECT

public:
    Stage(Clock& clock, const Files& files, QSize pixels, const DisplayConfig& config);
    ~Stage() override;

    /// The stage that shows the item; null for an item that was removed.
    [[nodiscard]] static Stage* of(const Item& item);

    /// The origin of content coordinates.
    [[nodiscard]] Item content() const { return Item(content_); }
    [[nodiscard]] const Metrics& metrics() const { return metrics_; }
    [[nodiscard]] Clock& clock() const { return clock_; }
    [[nodiscard]] Fonts& fonts() { return fonts_; }
    [[nodiscard]] PictureStore& pictures() { return pictures_; }

    /// The compiled form of qml/`type`.qml; it is compiled on first use.
    [[nodiscard]] QQmlComponent& component(const QString& type);

    /// Keeps the item's `pixelOffset` at what moves its origin onto a whole window pixel, wherever it goes.
    /// The software renderer draws a round box from pieces, which part where an edge falls between pixels.
    Q_INVOKABLE void alignToPixels(QQuickItem* item);

private:
    void resizeEvent(QResizeEvent* event) override;
    void realign();

    Clock& clock_;
    Metrics metrics_;
    Fonts fonts_;
    PictureStore pictures_;
    TextFitter texts_;
    QQmlPropertyMap shared_; // What every QML file sees as `stage`.
    QQmlEngine engine_;
    std::map<QString, QQmlComponent> components_;
    std::vector<QPointer<QQuickItem>> aligned_;
    QQuickItem* frame_; // In whole window pixels, so that what it cuts off ends at a pixel's edge.
    QQuickItem* screen_;
    QQuickItem* content_;
};

/// Makes an item from qml/`type`.qml. A `rect` without width or height leaves that to the item.
/// Under a parent that was removed it makes nothing.
Item spawn(const Item& parent, const QString& type, const QRectF& rect, const QVariantMap& properties = {});

/// Puts an item made in C++ under a parent that stands, which then owns it.
Item adopt(const Item& parent, QQuickItem* item, const QRectF& rect);

/// A font for QML; see `Fonts::font`.
[[nodiscard]] QFont fontFor(const Item& item, const QString& name, int size);

/// Visits `root` and all below it, parents first.
void forEachItem(QQuickItem& root, const std::function<void(QQuickItem&)>& visit);

} // namespace corvena
