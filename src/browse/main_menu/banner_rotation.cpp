/*
 * Asks for the adverts and shows them in a round: wait, download, draw, then the same for the next
 * one. draw() replaces the picture and notes its name and target, while show() also puts the
 * advert's other data in `mydata`. A tap relies on both, so they have to change together with the
 * picture.
 */
#include "browse/main_menu/banner_rotation.h"

#include "browse/main_menu/menu_layout.h"
#include "core/text_rules.h"
#include "patterns/retries.h"

namespace corvena {
namespace {

File placeholder() {
    return appImage("espacioDisponible.png");
}

} // namespace

void BannerRotation::showPlaceholder() {
    draw(placeholder(), noTarget);
}

void BannerRotation::checkPublicidadData(int& publicidadTry) {
    request(*this,
            {.address = mydata.PHPfiles2 + "checkPublicidadData3.php?i=" + QString::number(mydata.langID),
             .retry = {.tries = 3, .failures = &publicidadTry},
             .onAnswer = [this](const QByteArray& body) {
                 publicidadData_ = readAdverts(body);
                 // Without adverts the placeholder stays. showPublicidad() must not be called
                 // then, as it takes a remainder by their count.
                 if (!publicidadData_.empty())
                     showPublicidad(0);
             }});
}

void BannerRotation::showPublicidad(size_t next) {
    const size_t count = publicidadData_.size();
    // The wait is the stay of the advert before `next`, the one now on view. Adding `count` first
    // keeps the unsigned index from going below zero: for 0 of 3 it is (0 + 3 - 1) % 3 = 2. So the
    // placeholder stays as long as the last advert would. A single advert follows itself.
    const Advert& before = publicidadData_[(next + count - 1) % count];
    visit.after(before.stay, [this, next, count] {
        const QString& image = publicidadData_[next].image;
        visit.download(mydata.publicidadImages + image, File::document(image),
                       [this, next, count](Download outcome) {
                           // The next step is started from here, so any other outcome ends the
                           // round and leaves the banner as it is.
                           if (outcome != Download::Stored)
                               return;
                           show(publicidadData_[next]);
                           showPublicidad((next + 1) % count);
                       });
    });
}

void BannerRotation::show(const Advert& advert) {
    draw(File::document(advert.image), advert.businessId);
    mydata.nextTitle = advert.title;
    mydata.lat = advert.lat;
    mydata.lon = advert.lon;
    mydata.acc = advert.acc;
    mydata.webUrl = advert.webUrl;
}

void BannerRotation::draw(const File& image, double target) {
    banner_.remove();
    banner_ = addImage(parent_, {image, MenuLayout(layout).banner, placeholder()});
    bannerImage_ = image.name;
    bannerTarget_ = target;
    banner_.setName("adBanner");
    // A picture has no pressed look of its own, so a navy veil lies over it while it is pressed.
    QColor veil = mydata.color.navy;
    veil.setAlphaF(0.3);
    banner_.onTouch({.onTap = [this] { onTapBanner(); }}, veil);
}

void BannerRotation::onTapBanner() {
    // A file that is no picture shows the placeholder, which leads nowhere; so does one still decoding.
    const double activeBanner = drawnFileName(banner_) == bannerImage_ ? bannerTarget_ : noTarget;
    mydata.choice3ID = numberText(activeBanner);
    if (isCovered_())
        return;
    // An id above 0 is a business; 0 is a web advert, which needs a link to open. `noTarget` is -1
    // and matches neither.
    if (activeBanner > 0) {
        mydata.lastPage = scene::mainMenu;
        gotoScene(scene::businessDetail, Effect::FromTop);
    } else if (activeBanner == 0 && mydata.webUrl) {
        mydata.aTitle = *mydata.webUrl;
        gotoScene(scene::webAdvertPage, Effect::FromTop);
    }
}

} // namespace corvena
