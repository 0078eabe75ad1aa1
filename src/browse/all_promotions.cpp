/*
 * Shows the promotions of the chosen province as a list. `didShow` starts listening for the
 * position and requests the list; the answer reaches `receive`, which fills the list and a second
 * later either fetches photos or says that there is nothing to show. The title runs on its own
 * timer and does not wait for the answer.
 */
#include "browse/all_promotions.h"

#include "core/record.h"
#include "core/text_rules.h"

namespace corvena {
namespace {

// Fields are taken by position, and these numbers have to match the order in the publisher's
// answer: the headline is field 2, but the name is field 5.
Promotion readPromotion(const Record& record) {
    return {.id = record.exactOrEmpty(1),
            .name = record.textOrEmpty(5),
            .headline = record.textOrEmpty(2),
            .islandWord = record.textOrEmpty(6),
            .photoReference = record.textOrEmpty(3),
            .lat = record.number(7),
            .lon = record.number(8),
            .acc = record.number(9)};
}

} // namespace

void AllPromotions::create(App& app, const Item& view) {
    const Layout layout(app);
    addBackdropAndTitleBar(app, view);
    addImage(view, {appImage("star.png"), layout.centred(layout.buttonTop, 50, 50)}).setAlpha(0.7);
}

void AllPromotions::didShow() {
    location_ = app.gps1.listen();
    loader_.requestList({.address = mydata.PHPfiles2 + "1getPromoAll2.php?p=" + base64(mydata.provincia) +
                                    "&l=" + base64(mydata.langID),
                         .onConnected =
                             [this](Connection kind) {
                                 logEvent(kind == Connection::Mobile ? "promoAllw on mobileData"
                                                                     : "promoAllw on wifi");
                             },
                         .onAnswer = [this](const QByteArray& body) { receive(body); }});
    titleBar_.addBack([this] { list_.leaveFor(mydata.backMenu); });
    titleBar_.addHome([this] { list_.leaveFor(scene::mainMenu); });
    visit.after(800ms, [this] { createTitle(); });
    // Only from two seconds on does a resume start listening again; the new subscription then
    // replaces the one held in `location_`.
    visit.after(2000ms, [this] { visit.onResume([this] { location_ = app.gps1.listen(); }); });
    titleBar_.keepInFront(2000ms);
}

void AllPromotions::receive(const QByteArray& body) {
    list_.setPromotions(readRecords(body, readPromotion));
    // The count is read when the timer fires, not when the answer arrives.
    visit.after(1000ms, [this] {
        if (list_.count() > 0)
            list_.downloadSomeFotos({}, [this] { addWaves(); });
        else
            showNoListing(*this);
    });
}

/// They fill the band between the title bar and the list, and end in the rows' navy.
void AllPromotions::addWaves() const {
    // Needs the list's control to exist, so this is called only from the photo download of a list
    // that is not empty. The image reaches 1 unit into the list, which leaves no gap between them.
    const qreal listTop = controls["listCompanies"].rect().top();
    addImage(visit.layer(),
             {appImage("foreground1.png"), layout.between(layout.titleBar.bottom(), listTop + 1)});
}

void AllPromotions::createTitle() {
    const QString word = MyData::promoBannerText.title[mydata.langID];
    titleBar_.setTitle({.text = word, .size = MyData::fontSize1 + 3});
    // A copy, so that lowering the alpha leaves the shared navy as it was.
    QColor halfTransparent = mydata.color.navy;
    halfTransparent.setAlphaF(0.6F);
    controls.label({.name = "footnote",
                    .rect = layout.nearMeRow,
                    .caption = " -  " + word + "  - ",
                    .ink = halfTransparent,
                    .fontSize = 28,
                    .fadeIn = 1000ms});
}

} // namespace corvena
