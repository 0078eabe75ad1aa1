/*
 * Downloads the pictures of a business and shows them in a pager as they come in. The answer with
 * the photo count starts the photos at once and the logo 1.4 seconds later, while the promotion
 * picture is started by the page. A picture that is stored or reused schedules showFotos(), which
 * builds the pages afresh from promotion_ and photos_.
 */
#include "browse/detail/business_photos.h"

#include "core/record.h"
#include "core/text_rules.h"

namespace corvena {

BusinessPhotos::BusinessPhotos(const PagePart& page, const Item& parent, AlertOnce& networkError)
    : PagePart(page), pager(page, parent, pagerSide(page.mydata, page.mydata.screenW ? 0.75 : 0.9)),
      networkError_(networkError), id_(mydata.choice3ID), iRes_(mydata.isTablet ? u'H' : u'M') {}

void BusinessPhotos::getNumberOfImages() {
    request(*this, {.address = mydata.countImages + "checkIfExists2u.php?id=" + base64(id_),
                    .retry = {.tries = 4},
                    .onAnswer =
                        [this](const QByteArray& body) {
                            downloadSomeFotos(readPhotoCount(body));
                            visit.after(1400ms, [this] { downloadLogo(); });
                        },
                    .onGiveUp = networkError_.raiser()});
}

void BusinessPhotos::showPromoFoto(const QString& sizes) {
    // Where isTablet is false iRes_ is M, so sizes that hold only H end here without a download.
    if (!sizes.contains(iRes_))
        return;
    const RemotePicture picture = photo_cache::promotionPicture(app, id_, iRes_);
    visit.download(picture.address, picture.file, [this, file = picture.file](Download outcome) {
        if (outcome != Download::Stored)
            return;
        // Set only once the file is stored, so the pager gets no promotion page before its picture
        // exists.
        promotion_ = file;
        // showFotosAfter() returns an action; the second pair of brackets runs it now, which
        // starts the timer.
        showFotosAfter(500ms)();
    });
}

void BusinessPhotos::downloadSomeFotos(int count) {
    for (int number = 1; number <= count; ++number) {
        const RemotePicture picture = photo_cache::businessPhoto(app, id_, number, iRes_);
        // Listed before its download ends, so pages keep the order of the photo numbers whichever
        // arrives first. A count of 0 leaves just the logo and perhaps the promotion.
        photos_.push_back(picture.file);
        fetchPicture(*this, {.picture = picture,
                             .retry = {.tries = 5},
                             .onReused = showFotosAfter(500ms),
                             .onFinished = showFotosAfter(500ms),
                             .onGiveUp = networkError_.raiser()});
    }
}

void BusinessPhotos::downloadLogo() {
    fetchPicture(*this, {.picture = photo_cache::businessLogo(app, id_),
                         .reuse = Reuse::Always,
                         .retry = {.tries = 5, .pause = 500ms},
                         .onReused = showFotosAfter(100ms),
                         .onFinished = showFotosAfter(100ms),
                         .onGiveUp = networkError_.raiser()});
}

void BusinessPhotos::showFotos() {
    std::vector<File> pages = photos_;
    if (promotion_)
        pages.insert(pages.begin(), *promotion_);
    pages.push_back(photo_cache::businessLogo(app, id_).file);
    // Counted before the list is moved into the pager. Six photos, the logo and a promotion make
    // 8, which takes the value 30 below; a lone logo gets no indicators.
    const int count = static_cast<int>(pages.size());
    pager.showFotos(std::move(pages));
    if (count > 1)
        pager.showIndicators(count, count > 7 ? 30 : 35);
}

Action BusinessPhotos::showFotosAfter(Millis delay) {
    return [this, delay] { visit.after(delay, [this] { showFotos(); }); };
}

} // namespace corvena
