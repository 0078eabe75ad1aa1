/*
 * Opens the app's window through a Stage and stacks three groups in the stage's content, for
 * scenes, overlays and alerts. Sizes, pictures, focus and grabs are asked of that stage. What is
 * held or shown is not tallied as it changes but found by walking the window's items at the time
 * of the call.
 */
#include "platform/display/display.h"

#include "platform/display/picture_item.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"

#include <QIcon>
#include <QScreen>

namespace corvena {

// Members are set up in the order the header declares them, so `stage_` has to stay ahead of the
// layers, which are made from its content.
Display::Display(Clock& clock, const Files& files, QSize pixels, const DisplayConfig& config)
    : stage_(std::make_unique<Stage>(clock, files, pixels, config)), sceneLayer_(addGroup(stage_->content())),
      overlayLayer_(addGroup(stage_->content())), alertLayer_(addGroup(stage_->content())) {
    stage_->setTitle(config.title);
    // Given the file itself, QIcon would load every image plug-in during the launch.
    stage_->pictures().load(config.icon, {64, 64}, *stage_,
                            [this](const QImage& icon) { stage_->setIcon(QPixmap::fromImage(icon)); });
}

Display::~Display() = default;

void Display::show(WindowSize size, Action onRestored) {
    QSize window = metrics().pixels;
    const QSize room = stage_->screen()->availableSize() * 0.9;
    // A window that is too large shrinks in proportion: 2000 by 3000 in a room of 1728 by 972
    // becomes 648 by 972. A smaller one is not enlarged.
    if (size == WindowSize::FitDesktop && (window.width() > room.width() || window.height() > room.height()))
        window.scale(room, Qt::KeepAspectRatio);
    stage_->resize(window);
    QObject::connect(stage_.get(), &QWindow::windowStateChanged,
                     [onRestored = std::move(onRestored), minimised = false](Qt::WindowState state) mutable {
                         // `std::exchange` stores the new state and yields the old one, and the
                         // second test then reads the new: only the step out of minimised calls
                         // `onRestored`.
                         if (std::exchange(minimised, state == Qt::WindowMinimized) && !minimised)
                             onRestored();
                     });
    stage_->show();
}

const Metrics& Display::metrics() const {
    return stage_->metrics();
}

void Display::setInputBlocked(bool blocked) const {
    // Disabling the layer reaches all its children; the other two layers are its siblings and keep
    // their touches.
    sceneLayer_.setEnabled(!blocked);
}

void Display::releaseKeyboard() const {
    if (QQuickItem* focused = stage_->activeFocusItem(); focused && focused->inherits("QQuickTextInput"))
        focused->setFocus(false);
}

qint64 Display::textureMemory() const {
    qint64 bytes = 0;
    forEachItem(*stage_->contentItem(), [&](QQuickItem& item) {
        if (const auto* picture = qobject_cast<PictureItem*>(&item))
            bytes += picture->byteSize();
    });
    return bytes;
}

int Display::decodingPictures() const {
    return stage_->pictures().decoding();
}

QSet<QString> Display::shownPictures() const {
    QSet<QString> shown;
    forEachItem(*stage_->contentItem(), [&](QQuickItem& item) {
        if (const auto* picture = qobject_cast<PictureItem*>(&item))
            shown.insert(picture->fileName());
    });
    return shown;
}

QWindow& Display::window() const {
    return *stage_;
}

QPointF Display::toWindow(QPointF contentPoint) const {
    return stage_->content().native()->mapToScene(contentPoint);
}

QImage Display::grab() const {
    return stage_->grabWindow();
}

} // namespace corvena
