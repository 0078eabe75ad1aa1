/*
 * Lays up to three controls over the photos, from top to bottom: title, text and code. The title's
 * rectangle carries the layout on, as the text starts at its lower edge. The top of the code band
 * is the limit for both title and text, whether or not a code is shown.
 */
#include "browse/detail/promotion_box.h"

namespace corvena {

void showPromo(const PagePart& page, const PromotionRecord& promoData, const Item& parent,
               const QRectF& photos) {
    // Without a title the height is 0, so the rectangle's lower left corner is the photos' upper
    // left one and the text starts there.
    QRectF title(photos.left(), photos.top(), photos.width(), promoData.titulo ? 42 : 0);
    // The band ends 68 - 32 = 36 above the photos' lower edge.
    const QRectF code(photos.left(), photos.bottom() - 68, photos.width(), 32);

    if (promoData.titulo) {
        QColor fill = promoData.fondo1;
        fill.setAlphaF(0.9F);
        const Control band = page.controls.label({.name = "promoTitle",
                                                  .rect = title,
                                                  .parent = parent,
                                                  .caption = *promoData.titulo,
                                                  .fill = fill,
                                                  .ink = promoData.tituloColor,
                                                  .font = MyData::font1B,
                                                  .fontSize = promoData.tituloFS,
                                                  .fadeIn = 1000ms});
        // A title of several lines takes up to a third of the room above the code, and shrinks beyond it.
        band.growAbove(title.top() + (code.top() - title.top()) / 3);
        // The label may have grown, so its rectangle is read back; with the old one the text could
        // start inside the title. For photos 300 high from 0, the code starts at 232 and the
        // title's limit is 232 / 3, about 77.
        title = band.rect();
    }
    if (promoData.texto1) {
        const Control text = page.controls.text({.name = "promoText1",
                                                 .rect = {title.bottomLeft(), QSizeF(photos.width(), 0)},
                                                 .parent = parent,
                                                 .caption = *promoData.texto1,
                                                 .fill = promoData.fondo1,
                                                 .ink = promoData.texto1Color,
                                                 .padding = QMarginsF(10, 6, 10, 6),
                                                 .fontSize = promoData.texto1FS,
                                                 .fadeIn = 1000ms});
        text.fitAbove(code.top());
    }
    // A code of a single character counts as none.
    if (promoData.code.size() > 1)
        page.controls.label({.name = "promoCode",
                             .rect = code,
                             .parent = parent,
                             .caption = promoData.code,
                             .fill = QColor(0, 33, 73, 220),
                             .ink = Qt::white,
                             .font = MyData::font1B,
                             .fontSize = 18,
                             .fadeIn = 1000ms});
}

} // namespace corvena
