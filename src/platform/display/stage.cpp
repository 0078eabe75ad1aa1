#include "platform/display/stage.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QStyleHints>
#include <QThread>

namespace corvena {
namespace {

Metrics letterbox(QSizeF content, QSize pixels) {
    const qreal density = std::min(pixels.width() / content.width(), pixels.height() / content.height());
    const QSizeF size = QSizeF(pixels) / density;
    // The axis that fits exactly must not come out a hair off zero.
    const auto margin = [](qreal spare) { return spare < 1e-6 ? 0 : spare / 2; };
    const qreal side = margin(size.width() - content.width());
    const qreal top = margin(size.height() - content.height());
    const QRectF screen = QRectF({}, content).adjusted(-side, -top, side, top);
    return {.content = content, .screen = screen, .pixels = pixels, .density = density, .safeArea = screen};
}

} // namespace

Stage::Stage(Clock& clock, const Files& files, QSize pixels, const DisplayConfig& config)
    : clock_(clock), metrics_(letterbox(config.content, pixels)), fonts_(files, config.defaultFont),
      pictures_(files, config.imageSuffixes, metrics_.density, metrics_.pixels),
      frame_(new QQuickItem(contentItem())), screen_(new QQuickItem(frame_)),
      content_(new QQuickItem(screen_)) {
    setColor(Qt::black);
    frame_->setClip(true);
    frame_->setSize(metrics_.screen.size()); // Until the window has a size.
    screen_->setSize(metrics_.screen.size());
    screen_->setTransformOrigin(QQuickItem::TopLeft);
    content_->setPosition(-metrics_.screen.topLeft());
    shared_.insert("density", metrics_.density);
    // In content units, as the lists measure the distance at which they start to move: one slop for a tap
    // and a scroll, whatever the density.
    shared_.insert("dragDistance", QGuiApplication::styleHints()->startDragDistance());
    shared_.insert("texts", QVariant::fromValue(&texts_));
    shared_.insert("window", QVariant::fromValue(this));
    // Each frame, before what the items show is handed to the renderer; on this thread only, which a grab
    // passes through and which a render thread of its own leaves to `afterAnimating`.
    connect(this, &QQuickWindow::afterAnimating, this, &Stage::realign);
    connect(
        this, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            if (QThread::currentThread() == thread())
                realign();
        },
        Qt::DirectConnection);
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
    const QSizeF drawn = screen_->size() * scale;
    const QPointF corner = QPointF(width() - drawn.width(), height() - drawn.height()) / 2;
    const QRectF frame(corner.toPoint(), (corner + QPointF(drawn.width(), drawn.height())).toPoint());
    frame_->setPosition(frame.topLeft());
    frame_->setSize(frame.size());
    screen_->setPosition(corner - frame.topLeft());
    shared_.insert("density", std::max(scale, 0.25));
}

void Stage::alignToPixels(QQuickItem* item) {
    aligned_.emplace_back(item);
}

void Stage::realign() {
    std::erase_if(aligned_, [](const QPointer<QQuickItem>& item) { return item.isNull(); });
    const qreal ratio = effectiveDevicePixelRatio();
    for (QQuickItem* item : aligned_) {
        const QPointF origin = item->mapToScene({0, 0}) * ratio;
        const QPointF offset =
            item->mapFromScene(QPointF(std::round(origin.x()), std::round(origin.y())) / ratio);
        if ((offset - item->property("pixelOffset").toPointF()).manhattanLength() > 1e-6)
            item->setProperty("pixelOffset", offset);
    }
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
