/*
 * Lays out the frame that the diagnostic screens share: a heading under the status bar, a version
 * label at the lower edge and an info box that must end above the label. body() is derived from
 * both caption rectangles, so a change to either one also moves whatever the screens place between
 * them.
 */
#include "legacy/diagnostic_module.h"

namespace corvena {

void DiagnosticModule::addCaptions(const QString& heading, const QString& version) const {
    // The font follows the label's height, so a label 32 high gets size 21.
    addText(visit.layer(), {.text = version + " en",
                            .rect = versionRect(),
                            .font = systemBoldFont,
                            .size = std::min(30, static_cast<int>(0.66 * versionRect().height())),
                            .color = QColor::fromRgbF(0.65F, 0.3F, 0.3F)});
    addText(visit.layer(), {.text = heading,
                            .rect = headingRect(),
                            .font = systemBoldFont,
                            .size = 38,
                            .color = QColor::fromRgbF(1, 0.3F, 0.1F)});
}

Control DiagnosticModule::addInfoBox(const QString& name, const QString& caption, int fontSize) const {
    Control box = controls.text({.name = name,
                                 .rect = layout.centred(100, 0.95 * mydata._W),
                                 .caption = caption,
                                 .fill = mydata.color.navy,
                                 .ink = lightText,
                                 .radius = 12,
                                 .padding = QMarginsF(10, 15, 10, 10),
                                 .fontSize = fontSize,
                                 .align = Align::Left,
                                 .fadeIn = 700ms});
    // The box is created without a height and gets its limit here, once its caption is in place.
    box.fitAbove(body().bottom());
    return box;
}

QRectF DiagnosticModule::headingRect() const {
    return layout.centred(app.platform.display.metrics().statusBarHeight, mydata._W - 16, 50);
}

QRectF DiagnosticModule::versionRect() const {
    // So near the edge, the label shrinks to one line, and to what is left of the screen below its centre.
    const qreal centre = mydata._H / 1.015;
    // On a screen from 0 to 1015 the centre is 1000 and the reach 15, so the label runs from 985
    // to 1015. On taller screens the reach stops at 16, which keeps the label at most 32 high.
    const qreal reach = std::min(layout.screen.bottom() - centre, 16.0);
    return layout.centred(centre - reach, mydata._W - 16, 2 * reach);
}

} // namespace corvena
