#pragma once

#include <QImage>
#include <QQuickItem>

namespace corvena {

/// Draws one decoded picture, stretched over the item.
class PictureItem : public QQuickItem {
    Q_OBJECT

public:
    /// `fileName` is empty for a picture that was computed.
    PictureItem(QImage image, QString fileName);

    [[nodiscard]] const QString& fileName() const { return fileName_; }
    [[nodiscard]] qint64 byteSize() const { return image_.sizeInBytes(); }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QImage image_;
    QString fileName_;
};

} // namespace corvena
