/*
 * Chooses the content area for a device and fills the shared screen fields; readMetrics has to run
 * before setShapeFlags, which divides the pixel sizes stored there.
 */
#include "core/screen_shape.h"

#include "core/mydata.h"

namespace corvena {

QSize contentSize(const QString& model, QSize pixels) {
    const double ratio = static_cast<double>(pixels.height()) / pixels.width();
    // Has to come before the Apple test, which an iPad passes too.
    if (model.startsWith(u"iPad"))
        return {384, 512};
    if (isAppleModel(model))
        return {320, pixels.height() > 960 ? 568 : 480};
    // 1920 by 1080 pixels gives 1.78 and so 570; 2400 by 1080 gives 2.22 and so 640.
    if (ratio > 1.72 && ratio < 2)
        return {320, 570};
    return {320, ratio > 2 ? 640 : 512};
}

void readMetrics(MyData& mydata, const Metrics& metrics) {
    mydata._W = mydata._WV = metrics.content.width();
    mydata._H = mydata._HV = metrics.content.height();
    mydata._WA = metrics.screen.width();
    mydata._HA = metrics.screen.height();
    mydata._WP = metrics.pixels.width();
    mydata._HP = metrics.pixels.height();
    mydata._SX = mydata._SY = 1 / metrics.density;
}

void setShapeFlags(MyData& mydata, double tallAbove) {
    const double ratio = static_cast<double>(mydata._HP) / mydata._WP;
    mydata.screen2 = ratio > tallAbove;
    mydata.screenW = ratio < 1.66;
}

} // namespace corvena
