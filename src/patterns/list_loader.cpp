/*
 * Loads a list in two stages and shows a box when there is nothing to list. A scene first calls
 * `requestList`, whose answer goes to the caller's `onAnswer`, and can then call `loadThumbnails`
 * with the number of records. Requests and downloads that give up report to the same `alert_`.
 */
#include "patterns/list_loader.h"

namespace corvena {

// `noInternet_` has to be declared before `alert_`, which is constructed from it.
ListLoader::ListLoader(const PagePart& page, Effect alertEffect)
    : PagePart(page), noInternet_([this, alertEffect] { app.fuse1.createAlertBox2(alertEffect); }),
      alert_(noInternet_) {}

void ListLoader::requestList(const ListRequest& list) {
    const Connection connection = app.fuse1.checkNetworkStatus();
    if (connection == Connection::None) {
        noInternet_();
        visit.after(700ms, noInternet_);
        // Without a connection nothing is sent, and neither `onConnected` nor `onAnswer` is
        // called.
        return;
    }
    if (connection == Connection::Mobile)
        mydata.pixKeep = true;
    callIfSet(list.onConnected, connection);
    // `list` is captured by copy, since the caller's request may be gone 300 ms later.
    visit.after(300ms, [this, list] {
        request(*this, {.address = list.address,
                        .retry = {.tries = 4, .pause = 200ms},
                        .onAnswer = list.onAnswer,
                        .onGiveUp = alert_.raiser()});
    });
}

void ListLoader::loadThumbnails(int count, std::function<Thumbnail(int index)> thumbnailAt) {
    // The cursor is shared, so copies of `step` go on counting together. With a `count` of 3,
    // `thumbnailAt` is asked for 0, 1 and 2, one at each tick.
    const auto step = [this, thumbnailAt = std::move(thumbnailAt), cursor = std::make_shared<int>(0)] {
        const Thumbnail thumbnail = thumbnailAt((*cursor)++);
        fetchPicture(*this, {.picture = thumbnail.picture,
                             .retry = {.tries = 4},
                             .reuseOnRetry = Reuse::Always,
                             .retryAddress = thumbnail.retryAddress,
                             .onGiveUp = alert_.raiser()});
    };
    visit.every(200ms, step, count);
}

void showNoListing(const PagePart& page, const NoListingSpec& spec) {
    // The captions open with an empty line, which the padding below balances.
    const Control box = page.controls.text({.name = "noListing",
                                            .rect = page.layout.centred(0, 0.75 * page.mydata._W),
                                            .caption = spec.caption,
                                            .fill = QColor(17, 78, 140),
                                            .ink = Qt::white,
                                            .radius = 14,
                                            .padding = QMarginsF(6, 0, 6, 1.25 * spec.fontSize),
                                            .fontSize = spec.fontSize,
                                            .fadeIn = spec.fadeIn});
    // The box is made with no height of its own, at the top. Its real height is read back here,
    // and only then can it be centred.
    QRectF rect = box.rect();
    rect.moveCenter(page.layout.screen.center());
    box.moveTo(rect.topLeft());
}

} // namespace corvena
