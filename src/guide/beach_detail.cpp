/*
 * Fills the page of one beach through two independent chains of requests and timers, both started
 * by the constructor. The photo count leads to the downloads and to repeated fills of the pager.
 * The record leads to `text_`, from which the delayed steps make the title, the text box and the
 * directions button. The page is laid out downwards: the text box is placed below the pager, the
 * button below the text, and the scroll view then grows to hold them.
 */
#include "guide/beach_detail.h"

#include "core/record.h"
#include "core/text_rules.h"
#include "guide/beach_areas.h"
#include "guide/beach_records.h"
#include "guide/guide_photos.h"
#include "patterns/list_loader.h"
#include "platform/controls/push_button.h"

namespace corvena {

// Both timers count from construction, not from didShow(). The photo count goes out first and the
// record 800 ms later.
BeachDetail::BeachDetail(App& app, Visit& visit)
    : DetailPage(app, visit),
      scrollView_(addScrollView(visit.layer(), {.rect = layout.body, .length = 2.2 * mydata._H})),
      pager_(*this, scrollView_.content(), guidePagerSide(mydata)) {
    checkConnection();
    visit.after(300ms, [this] { requestPhotoCount(); });
    visit.after(1100ms, [this] { requestRecord(); });
}

void BeachDetail::didShow() {
    visit.after(1200ms, [this] { progress_ = addPhotoProgress(*this, layout.body.top() + 30); });
    titleBar.keepInFront(3000ms);
    logStay({"beaches detail = " + id_});
}

void BeachDetail::requestPhotoCount() {
    request(*this, {.address = mydata.PHPfiles2 + "checkIfExistsBeach.php?id=" + base64(id_),
                    .retry = {.tries = 4},
                    .onAnswer =
                        [this](const QByteArray& body) {
                            visit.after(500ms,
                                        [this, count = readPhotoCount(body)] { downloadBatch(count); });
                        },
                    .onGiveUp = networkError.raiser()});
}

void BeachDetail::downloadBatch(int count) {
    // Shared by all the pictures: each one that finishes refills the pager half a second later, so
    // photos appear as they come in.
    const auto onFinished = [this] {
        progress_.setValue(0.7);
        visit.after(500ms, [this] { showFotos(); });
    };
    for (int number = 1; number <= count; ++number) {
        const RemotePicture picture =
            photo_cache::beachPhoto(app, id_, number, mydata._WP > 620 ? u'H' : u'M');
        // The file is noted when its download is requested, not when it arrives. The pages
        // therefore stay in number order, whichever download ends first.
        photos_.push_back(picture.file);
        fetchPicture(*this, {.picture = picture,
                             .retry = {.tries = 5},
                             .onFinished = onFinished,
                             .onFailure = [this] { progress_.setValue(0.6); },
                             .onGiveUp = networkError.raiser()});
    }
    // The wait grows with the number of photos: 4 give 4 * 450 + 6000 = 7800 ms. The bar is then
    // full at 7400 ms, the pager is filled once more at 7800 and the indicators are renewed at
    // 11700. These steps run even when the count is 0 or downloads fail.
    const Millis allThere = count * 450ms + 6000ms;
    visit.after(1000ms, [this] { showFotos(); });
    visit.after(allThere - 400ms, [this] { progress_.setValue(1); });
    visit.after(allThere, [this] { showFotos(); });
    visit.after(allThere * 3 / 2, [this] { showIndicators(); });
}

void BeachDetail::showFotos() {
    showIndicators();
    pager_.showFotos(photos_);
}

void BeachDetail::showIndicators() {
    // The exchange leaves a default ProgressBar in `progress_`, so a repeated call does not hide
    // the same bar again and later setValue() calls no longer reach it.
    std::exchange(progress_, {}).hide();
    pager_.showIndicators(static_cast<int>(photos_.size()), 35);
}

void BeachDetail::requestRecord() {
    request(*this, {.address = mydata.PHPfiles2 + "dload_playas4.php?id=" + base64(id_) +
                               "&la=" + base64(mydata.langID),
                    .retry = {.tries = 4, .pause = 200ms},
                    .onAnswer = [this](const QByteArray& body) { receiveRecord(body); },
                    .onFailure = [this] { scheduleTitleAndText(); },
                    .onGiveUp = networkError.raiser()});
}

void BeachDetail::receiveRecord(const QByteArray& body) {
    // Set before the answer is examined, as createTitle() uses it to tell an answer without a text
    // from one that has not come yet.
    recordAnswered_ = true;
    // The records are kept as they are, and only the first is used. With no record, or one that
    // readBeachText() turns down, `text_` stays empty and createTitle() raises the network alert.
    const auto records = readRecords(body, std::identity());
    if (records.empty()) {
        visit.after(1000ms, [this] { showNoListing(*this, {.caption = "| No listing", .fontSize = 40}); });
    } else {
        text_ = readBeachText(records.front(), mydata.langID);
        progress_.setValue(0.4);
    }
    scheduleTitleAndText();
}

// Also runs after a failed try. If the text is still missing when the timers fire, neither step
// draws anything, and the answer to a later try schedules both again.
void BeachDetail::scheduleTitleAndText() {
    visit.after(500ms, [this] { createTitle(); });
    visit.after(2200ms, [this] { createText2(); });
}

void BeachDetail::createTitle() {
    if (!text_) {
        // A retry still on its way is no failure; the last failed try raises the alert by itself.
        if (recordAnswered_)
            networkError.raise();
        return;
    }
    // The name was left in `mydata` by the scene that led here; without one the title is empty.
    setBeachTitle(titleBar, mydata.nextTitle.value_or(QString()), 18);
    visit.after(700ms, [this] {
        titleBar.addBack([this] {
            logEvent("beaches4 to beaches3");
            leaveByBack(scene::beachList);
        });
        titleBar.addHome([this] {
            logEvent("menu4 to menu1w ");
            leaveByHome(Effect::FromTop);
        });
    });
}

void BeachDetail::createText2() {
    if (!text_)
        return;
    const Control box =
        controls.text({.name = "text2",
                       .rect = {7, pager_.rect().bottom() + 12, layout.screen.width() - 14, 0},
                       .parent = scrollView_.content(),
                       .caption = *text_,
                       .fill = QColor::fromRgbF(0.4F, 0.4F, 0.4F),
                       .ink = Qt::white,
                       .radius = 12,
                       .padding = QMarginsF(14, 16, 14, 0),
                       .fontSize = 17,
                       .align = Align::Left,
                       .fadeIn = 1000ms});
    // The box is requested with height 0 and its height is then read back and raised to a minimum
    // estimated from the text's bytes: 900 bytes give 900 / 1.5 + 20 = 620.
    const qreal leastHeight = static_cast<qreal>(byteLength(*text_)) / 1.5 + 20;
    QRectF rect = box.rect();
    rect.setHeight(std::max(rect.height(), leastHeight));
    box.setRect(rect);
    // The lower of two positions wins. With a least height of 620 and `_H` at 960 the first is 620
    // + 640 + 40 = 1300; the second keeps the button's centre 40 below the box.
    createRoundButton(std::max(leastHeight + mydata._H / 1.5 + 40, rect.bottom() + 40));
}

void BeachDetail::createRoundButton(qreal centreY) {
    constexpr qreal side = 45;
    // A failed try followed by a good one can run createText2() twice with a text present.
    // Removing the earlier button first leaves a single one, at the latest position.
    directions_.remove();
    directions_ = addPushButton(scrollView_.content(),
                                {.id = "directions",
                                 .rect = {(layout.screen.width() - side) / 2, centreY - side / 2, side, side},
                                 .defaultImage = appImage("goIcon.png"),
                                 .pressedImage = appImage("goIconP.png"),
                                 .onRelease = [this] { findMap2(); }});
    // The button ends 22.5 below its centre, so growing to 45 below it leaves 22.5 of free space
    // under the button.
    scrollView_.growTo(centreY + side);
}

void BeachDetail::findMap2() {
    // The coordinates come from the list scene's choice. When they give no position, a tap on the
    // button does nothing.
    if (const auto beach = positionOf(mydata.lat, mydata.lon))
        openDirections(positionText(*beach), scene::beachDetail);
}

} // namespace corvena
