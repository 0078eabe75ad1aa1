/*
 * Holds a decoded image until the scene graph asks for a node, then turns it into a texture.
 * `show` marks the image as new, and the next `updatePaintNode` uploads it and clears the mark.
 */
#include "platform/display/picture_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace corvena {

PictureItem::PictureItem(QImage image, QString fileName) {
    show(std::move(image), std::move(fileName));
}

void PictureItem::show(QImage image, QString fileName) {
    image_ = std::move(image);
    fileName_ = std::move(fileName);
    isNew_ = true;
    // Without this flag Qt doesn't call `updatePaintNode`, so a null image never gets to texture
    // creation.
    setFlag(ItemHasContents, !image_.isNull());
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        // Setting a new texture then deletes the one before it.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(
            QSGTexture::Linear); // A desktop window is often far smaller than the device.
    }
    // A resize alone skips the upload and changes just the rectangle below.
    if (std::exchange(isNew_, false)) {
        node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureHasMipmaps));
        node->setSourceRect(image_.rect());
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
