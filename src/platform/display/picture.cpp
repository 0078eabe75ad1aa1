/*
 * Makes an item at once and fills it when the stage's picture store answers. A null picture leads
 * to one more load, of the fallback if there is one. Rounded corners are cut into the decoded
 * pixels, so the item itself only stretches an image.
 */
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
    // The radius is in the item's units and each axis converts it to image pixels: 8 on an image
    // 200 wide, drawn 100 wide, becomes 16.
    painter.drawRoundedRect(image.rect(), radius * image.width() / drawnSize.width(),
                            radius * image.height() / drawnSize.height());
    return rounded;
}

/// Draws the image's own file, or else its fallback, on `item` once it is decoded; the item stays empty till
/// then.
void draw(Stage& stage, PictureItem& item, const ImageSpec& spec, bool isFallback) {
    const File& file = isFallback ? *spec.fallback : spec.file;
    // The handler may run within this call or after the caller's spec is gone, hence the copies;
    // as receiver, the item must be alive for it to run.
    stage.pictures().load(
        file, spec.rect.size(), item, [&, spec, isFallback, name = file.name](const QImage& image) {
            if (!image.isNull())
                item.show(spec.radius > 0 ? withRoundCorners(image, spec.radius, spec.rect.size()) : image,
                          name);
            else if (!isFallback && spec.fallback)
                draw(stage, item, spec, true);
        });
}

} // namespace

Item addImage(const Item& parent, const ImageSpec& spec) {
    Stage* stage = Stage::of(parent);
    if (!stage)
        return {};
    auto* item = new PictureItem;
    const Item added = adopt(parent, item, spec.rect);
    draw(*stage, *item, spec, false);
    return added;
}

QString drawnFileName(const Item& image) {
    const auto* picture = qobject_cast<const PictureItem*>(image.native());
    return picture ? picture->fileName() : QString();
}

} // namespace corvena
