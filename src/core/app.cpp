/*
 * Builds the state that the scenes share: the launch defaults are worked out from the screen, the
 * settings and the device's language, and the services are then built on top of them.
 * `initDeviceFamily` is a separate step, which the constructor does not take.
 */
#include "core/app.h"

#include "core/photo_cache.h"
#include "core/screen_shape.h"

namespace corvena {
namespace {

MyData launchDefaults(const Platform& platform, const Settings& settings) {
    MyData mydata;
    readMetrics(mydata, platform.display.metrics());
    setShapeFlags(mydata);
    mydata._TCH = mydata.screen2 ? 14 : 18;
    // A ratio above 0.7 counts as a tablet: 768 by 1024 gives 0.75 and is one, 1080 by 1920 gives
    // 0.56 and is not.
    mydata.isTablet = static_cast<double>(mydata._WP) / mydata._HP > 0.7;
    mydata.xScaleFactor = mydata._WA / mydata._W;

    mydata.PHPfiles2 = settings.publisher + "apps/v40/php/";
    mydata.PHPfiles = settings.olderEndpoints;
    mydata.serverImages = settings.publisher + "anuncios/";
    mydata.countImages = settings.publisher + "apps/v30/php/";
    mydata.videos1 = settings.publisher + "apps/videos1/";
    mydata.publicidadImages = settings.publisher + "apps/publicidad/";
    mydata.promoImg2 = settings.promoPictures;
    mydata.appVer = settings.contact + ":v:4.0.1";

    // Italian is reached only through the settings scene.
    if (const int id = languageId(platform.device.language()); id != 0 && id != language::italian) {
        mydata.lang = languageCodes[id];
        mydata.langID = id;
    }
    return mydata;
}

} // namespace

// The defaults and `fuse1` read `this->settings`, because the parameter has been moved from by
// then. The members have to stay declared in this order, since the later ones are built from the
// earlier.
App::App(Platform& platform, Settings settings)
    : platform(platform), settings(std::move(settings)), mydata(launchDefaults(platform, this->settings)),
      fuse1(platform, this->settings, mydata), gps1(platform, mydata) {
    // The bundled placeholder is copied among the downloads, and must outlast them.
    platform.http.keep([] { return QSet<QString>{photo_cache::placeholderCopy}; });
}

void App::initDeviceFamily() {
    const bool apple = isAppleModel(platform.device.model());
    mydata.device = apple ? "apple" : "android";
    platform.analytics.init(apple ? settings.analyticsKeyApple : settings.analyticsKeyOther);
}

} // namespace corvena
