#include "platform/display/stage.h"

#include <QQmlContext>

namespace corvena {
namespace {

Metrics letterbox(QSizeF content, QSize pixels) {
    const qreal density = std::min(pixels.width() / content.width(), pixels.height() / content.height());
    const QSizeF size = QSizeF(pixels) / density;
    // Rounding keeps the axis that fits exactly from coming out a hair off zero.
    const auto margin = [](qreal spare) { return std::round(spare * 1e6) / 2e6; };
    const qreal side = margin(size.width() - content.width());
    const qreal top = margin(size.height() - content.height());
    const QRectF screen = QRectF({}, content).adjusted(-side, -top, side, top);
    return {.content = content, .screen = screen, .pixels = pixels, .density = density, .safeArea = screen};
}

} // namespace

Stage::Stage(Clock& clock, const Files& files, QSize pixels, const DisplayConfig& config)
    : clock_(clock), metrics_(letterbox(config.content, pixels)), fonts_(files, config.defaultFont),
      pictures_(files, config.imageSuffixes, metrics_.density), screen_(new QQuickItem(contentItem())),
      content_(new QQuickItem(screen_)) {
    setColor(Qt::black);
    screen_->setSize(metrics_.screen.size());
    screen_->setTransformOrigin(QQuickItem::TopLeft);
    screen_->setClip(true);
    content_->setPosition(-metrics_.screen.topLeft());
    shared_.insert("density", metrics_.density);
    engine_.rootContext()->setContextProperty("stage", &shared_);
}

Stage::~Stage() {
    // Items must go while their engine exists, those that were removed a moment ago included.
    content().remove();
    delete screen_;
}

Stage* Stage::of(const Item& item) {
    return item ? qobject_cast<Stage*>(item.native()->window()) : nullptr;
}

QQmlComponent& Stage::component(const QString& type) {
    const QUrl source("qrc:/platform/qml/" + type + ".qml");
    return components_.try_emplace(type, &engine_, source).first->second;
}

void Stage::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    const qreal fitWidth = width() / screen_->width();
    const qreal fitHeight = height() / screen_->height();
    // A window that was fitted to whole pixels is filled, so that no hairline of black shows at an edge.
    const bool sameShape = std::abs(fitWidth - fitHeight) * screen_->width() < 1.5;
    const qreal scale = sameShape ? std::max(fitWidth, fitHeight) : std::min(fitWidth, fitHeight);
    screen_->setScale(scale);
    screen_->setPosition(QPointF(width() - screen_->width() * scale, height() - screen_->height() * scale) /
                         2);
    shared_.insert("density", std::max(scale, 0.25));
}

Item spawn(const Item& parent, const QString& type, const QRectF& rect, const QVariantMap& properties) {
    Stage* stage = Stage::of(parent);
    if (!stage)
        return {};
    QQmlComponent& component = stage->component(type);
    QObject* object =
        component.isReady() ? component.beginCreate(component.engine()->rootContext()) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning().noquote() << component.errorString().trimmed();
        return {};
    }
    adopt(parent, item, rect);
    for (const QString& name : properties.keys())
        (void)hasProperty(*item, name.toUtf8().constData());
    component.setInitialProperties(item, properties);
    component.completeCreate();
    return Item(item);
}

Item adopt(const Item& parent, QQuickItem* item, const QRectF& rect) {
    item->setParent(parent.native());
    item->setParentItem(parent.native());
    item->setPosition(rect.topLeft());
    if (rect.width() > 0)
        item->setWidth(rect.width());
    if (rect.height() > 0)
        item->setHeight(rect.height());
    return Item(item);
}

QFont fontFor(const Item& item, const QString& name, int size) {
    Stage* stage = Stage::of(item);
    return stage ? stage->fonts().font(name, size) : QFont();
}

void forEachItem(QQuickItem& root, const std::function<void(QQuickItem&)>& visit) {
    visit(root);
    for (QQuickItem* child : root.childItems())
        forEachItem(*child, visit);
}

} // namespace corvena
