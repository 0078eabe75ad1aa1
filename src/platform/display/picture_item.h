#pragma once

#include <QImage>
#include <QQuickItem>

namespace corvena {

/// Draws one decoded picture, stretched over the item; nothing while it has none.
class PictureItem : public QQuickItem {
    Q_OBJECT

public:
    PictureItem() = default;
    /// `fileName` is empty for a picture that was computed.
    PictureItem(QImage image, QString fileName);

    /// Draws `image` from the next frame on.
    void show(QImage image, QString fileName);

    [[nodiscard]] const QString& fileName() const { return fileName_; }
    [[nodiscard]] qint64 byteSize() const { return image_.sizeInBytes(); }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QImage image_;
    QString fileName_;
    bool isNew_ = true; // Its texture is still to be made.
};

} // namespace corvena
