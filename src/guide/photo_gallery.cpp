/*
 * Shows the island's gallery photos in a pager that turns by itself every three seconds. didShow()
 * starts two download batches, and each later calls showFotos() to build the pager from the same
 * files. `page_` and `held_` link the pager to the timer: the pager reports its page and whether
 * it is held, and autoScroll() reads both. The navigation buttons turn a page, stop the timer or
 * restart it in their direction.
 */
#include "guide/photo_gallery.h"

#include "guide/guide_photos.h"

namespace corvena {
namespace {

/// For both islands the numbers up to 100 are Corvena's, so all 30 photos come from there.
std::vector<RemotePicture> galleryPhotos(const App& app) {
    const int provincia = app.mydata.provincia;
    std::vector<RemotePicture> photos;
    for (int number = 1; number <= (provincia == island::both ? 30 : 15); ++number)
        photos.push_back(
            photo_cache::galleryPhoto(app, provincia == island::quilena ? "quilena" : "corvena", number));
    return photos;
}

} // namespace

// The exchange reads and sets the run's flag in one step: the first visit of a run gets false and
// later ones true. Only those later visits retry with failure counters and raise the network
// alert. `failures_` holds one counter per photo, at the same index.
PhotoGallery::PhotoGallery(App& app, Visit& visit, GalleryRun& run)
    : DetailPage(app, visit), reportsFailures_(std::exchange(run.visited, true)), photos_(galleryPhotos(app)),
      failures_(photos_.size()) {
    app.platform.device.hideSystemBars();
    // The empty photo takes the same rectangle that the pager will fill later.
    addEmptyPhoto(*this, visit.layer(), pagerRect());
    announce();
}

void PhotoGallery::load(App& app, const GalleryRun&) {
    app.mydata.pixKeep = true;
    app.platform.scenes.setRebuild(true);
}

void PhotoGallery::didShow() {
    checkConnection();
    // The second batch catches what the first has not stored.
    visit.after(500ms, [this] { downloadBatch(); });
    visit.after(1000ms, [this] { downloadBatch(); });
    visit.after(1200ms, [this] { progress_ = addPhotoProgress(*this, layout.screen.bottom() - 45); });
    titleBar.keepInFront(3000ms);
    announce();
}

void PhotoGallery::announce() {
    titleBar.setTitle({.text = mydata.choice1});
    visit.after(1500ms, [this] { createTopButtons(); });
    logEvent("fotos");
}

void PhotoGallery::createTopButtons() {
    titleBar.addBack([this] { leaveByBack(scene::mainMenu); });
    titleBar.addHome([this] { leaveByHome(Effect::CrossFade); });
}

void PhotoGallery::downloadBatch() {
    for (size_t index = 0; index < photos_.size(); ++index) {
        FetchSpec fetch{.picture = photos_[index]};
        if (reportsFailures_) {
            // Both batches are given the same counter for a photo, so their failures add up. The
            // fetches hold pointers into `failures_`, which must therefore not be resized while
            // they run.
            fetch.retry = {.tries = 5, .failures = &failures_[index]};
            fetch.onGiveUp = networkError.raiser();
        } else {
            fetch.onFailure = [this] { progress_.setValue(0.01); };
        }
        fetchPicture(*this, fetch);
    }
    // 15 photos give 15 * 100 + 4000 = 5500 ms, and 30 give 7000. The batches start 500 ms apart,
    // so the two showFotos() calls do too.
    const Millis allThere = std::ssize(photos_) * 100ms + 4000ms;
    visit.after(allThere - 400ms, [this] { progress_.setValue(0.8); });
    visit.after(allThere, [this] { showFotos(); });
}

void PhotoGallery::showFotos() {
    std::vector<File> pages;
    pages.reserve(photos_.size());
    for (const RemotePicture& photo : photos_)
        pages.push_back(photo.file);
    // A new pager starts as not held; a hold reported by the earlier one could otherwise keep
    // autoScroll() blocked.
    held_ = false;
    // Passing `page_` in lets a rebuilt pager open at the page already reached.
    pager_ = controls.pager({.name = "fotoView",
                             .rect = pagerRect(),
                             .pages = std::move(pages),
                             .page = page_,
                             .onPageShown = [this](int page) { page_ = page; },
                             .onHold = [this](bool held) { held_ = held; }});
    // The call that brings the count to 2 only renews the pager and returns, so it neither
    // restarts the timer nor adds the buttons again.
    if (++loadSequence_ == 2) {
        progress_.setValue(0.7);
        return;
    }
    progress_.setValue(0.95);
    progress_.hide();
    startAutoScroll(+1);
    createNavigation();
}

void PhotoGallery::createNavigation() {
    // Makes the callback for one direction. It turns at once and then restarts the timer, so the
    // next automatic turn is a full three seconds away and goes the same way.
    const auto turns = [this](int direction) {
        return [this, direction] {
            autoScroll(direction);
            startAutoScroll(direction);
        };
    };
    addTransportButtons(
        *this, navigationTop(), turns(-1), [this] { autoAdvance_.cancel(); }, turns(+1));
}

void PhotoGallery::startAutoScroll(int direction) {
    // Without this cancel, the earlier timer would keep turning pages beside the new one.
    autoAdvance_.cancel();
    autoAdvance_ = visit.every(3000ms, [this, direction] { autoScroll(direction); });
}

void PhotoGallery::autoScroll(int direction) {
    if (held_)
        return;
    const int count = static_cast<int>(photos_.size());
    // Pages count from 1 and wrap around. With 15 photos, forward from 15 is (14 + 1 + 15) % 15 +
    // 1 = 1, and back from 1 is (0 - 1 + 15) % 15 + 1 = 15. Adding `count` keeps the left side of
    // % from going negative.
    page_ = (page_ - 1 + direction + count) % count + 1;
    pager_.turnTo(page_);
}

QRectF PhotoGallery::pagerRect() const {
    const qreal room = navigationTop() - layout.body.top();
    // The square shrinks when the space above the navigation buttons is short. With a room of 306
    // the side is at most 300, which leaves 3 above and 3 below.
    const qreal side = std::min(guidePagerSide(mydata), room - 6);
    return layout.centred(layout.body.top() + (room - side) / 2, side, side);
}

} // namespace corvena
