#include "platform/display/picture_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace corvena {

PictureItem::PictureItem(QImage image, QString fileName)
    : image_(std::move(image)), fileName_(std::move(fileName)) {
    setFlag(ItemHasContents, !image_.isNull());
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureHasMipmaps));
        node->setOwnsTexture(true);
        node->setSourceRect(image_.rect());
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(
            QSGTexture::Linear); // A desktop window is often far smaller than the device.
    }
    node->setRect(boundingRect());
    return node;
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (!image_.isNull() && now.size() != before.size())
        update();
}

} // namespace corvena
