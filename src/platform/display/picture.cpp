#include "platform/display/picture.h"

#include "platform/display/picture_item.h"
#include "platform/display/stage.h"

#include <QPainter>

namespace corvena {
namespace {

QImage withRoundCorners(const QImage& image, qreal radius, QSizeF drawnSize) {
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), radius * image.width() / drawnSize.width(),
                            radius * image.height() / drawnSize.height());
    return rounded;
}

} // namespace

Item addImage(const Item& parent, const ImageSpec& spec) {
    Stage* stage = Stage::of(parent);
    if (!stage)
        return {};
    const File* file = &spec.file;
    QImage image = stage->pictures().load(*file, spec.rect.size());
    if (image.isNull() && spec.fallback) {
        file = &*spec.fallback;
        image = stage->pictures().load(*file, spec.rect.size());
    }
    if (image.isNull())
        return adopt(parent, new QQuickItem, spec.rect);
    if (spec.radius > 0)
        image = withRoundCorners(image, spec.radius, spec.rect.size());
    return adopt(parent, new PictureItem(std::move(image), file->name), spec.rect);
}

QString drawnFileName(const Item& image) {
    const auto* picture = qobject_cast<const PictureItem*>(image.native());
    return picture ? picture->fileName() : QString();
}

} // namespace corvena
