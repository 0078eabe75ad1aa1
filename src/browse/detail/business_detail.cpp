/*
 * Assembles the page of one business from separate answers that may come in any order. The
 * constructor makes the scroll view, the photos and the buttons, and didShow() spreads the title,
 * the requests and the button row over timers. The business record sets off the promotion request
 * and the texts, while further addresses are kept for the texts and the map. Directions start in
 * findMap() and end in findMap2(), with a choice of address between them where there is one to
 * make.
 */
#include "browse/detail/business_detail.h"

#include "browse/detail/business_texts.h"
#include "browse/detail/location_chooser.h"
#include "browse/detail/promotion_box.h"
#include "core/text_rules.h"
#include "patterns/cover.h"
#include "patterns/list_loader.h"

#include <algorithm>

namespace corvena {

BusinessDetail::BusinessDetail(App& app, Visit& visit)
    : DetailPage(app, visit),
      scrollView_(addScrollView(visit.layer(), {.rect = layout.body, .length = 2.5 * mydata._H})),
      photos_(*this, scrollView_.content(), networkError),
      buttons_(
          *this, business_, [this] { leaveFor(scene::businessSitePage, Effect::CrossFade); },
          [this] { findMap(); }) {
    checkConnection();
}

void BusinessDetail::didShow() {
    visit.after(300ms, [this] { photos_.getNumberOfImages(); });
    // Without a name from the opener, the title waits for the one in the record.
    visit.after(mydata.nextTitle ? 900ms : 3000ms, [this] { createTitle(); });
    visit.after(1100ms, [this] { requestRecords(); });
    visit.after(1200ms, [this] { buttons_.create4buttons(scrollView_.content(), buttonsTop()); });
    titleBar.keepInFront(1500ms);
    logStay({"s11", {{"detail", mydata.choice3ID}}});
}

void BusinessDetail::createTitle() {
    // A single space stands in if no name has come by now, so the title can be set either way.
    mydata.nextTitle = mydata.nextTitle.value_or(" ");
    titleBar.setNameTitle(*mydata.nextTitle, mydata.nextTitle->size(), 32);
    visit.after(700ms, [this] { createTopButtons(); });
}

void BusinessDetail::createTopButtons() {
    titleBar.addBack([this] {
        logEvent("menu4w", {{"lastPage", mydata.lastPage}});
        leaveByBack(mydata.lastPage);
    });
    titleBar.addHome([this] {
        logEvent("menu4", {{"goTo", "menu1w"}});
        leaveByHome(Effect::CrossFade);
    });
}

void BusinessDetail::requestRecords() {
    const QString id = base64(mydata.choice3ID);
    // The rule points to a member because the count must outlive this call. Both requests below
    // share it.
    const RetryRule retry{.tries = 4, .pause = 200ms, .failures = &recordFailures_};
    request(*this, {.address = mydata.PHPfiles2 + "1dload_anuncioJ5.php?id=" + id +
                               "&id_idioma=" + base64(mydata.langID),
                    .retry = retry,
                    .onAnswer = [this](const QByteArray& body) { receiveBusiness(body); },
                    .onFailure = [this] { visit.after(2000ms, [this] { createText1(); }); },
                    .onGiveUp = networkError.raiser()});
    // If this request fails, addresses_ stays empty and directions use the main position alone.
    request(*this, {.address = mydata.PHPfiles2 + "3dload_anuncioGPSD2.php?id_anuncio=" + id,
                    .retry = retry,
                    .onAnswer = [this](const QByteArray& body) { addresses_ = readAddresses(body); },
                    .onGiveUp = networkError.raiser()});
}

void BusinessDetail::receiveBusiness(const QByteArray& body) {
    // Taken before the record is checked, so directions to the main address work even when the
    // answer holds no record. Until this answer comes, mainDestination_ is empty.
    mainDestination_ = mainDestination(mydata);
    const auto record = readBusiness(body);
    if (!record) {
        visit.after(1000ms, [this] { showNoListing(*this, {.caption = "| No listing"}); });
        return;
    }
    business_ = *record;
    // Reaches the title only if createTitle() has not run yet; a title already on show is not set
    // again here.
    if (business_.name)
        mydata.nextTitle = business_.name;
    if (business_.hasPromotion)
        request(*this, {.address = mydata.PHPfiles2 + "1getPromo1c.php?eid=" + base64(mydata.choice3ID) +
                                   "&l=" + base64(mydata.langID),
                        .onAnswer = [this](const QByteArray& answer) { promoGetListener(answer); }});
    // The texts use whatever addresses_ holds when this timer fires. Addresses that come later
    // still reach findMap().
    visit.after(2000ms, [this] { createText1(); });
}

void BusinessDetail::promoGetListener(const QByteArray& body) {
    const auto promoData = readPromotion(body);
    if (!promoData)
        return;
    // The picture is requested first and the text box follows 1.5 seconds later, over the pager's
    // rectangle. Both closures hold copies, since promoData ends with this call.
    visit.after(300ms, [this, sizes = promoData->foto1] { photos_.showPromoFoto(sizes); });
    visit.after(1800ms, [this, promotion = *promoData] {
        showPromo(*this, promotion, scrollView_.content(), photos_.pager.rect());
    });
}

void BusinessDetail::createText1() {
    // Also ends the failure path, where no record has filled business_. Without a description, the
    // contact and opening hours cards are left out too.
    if (!business_.description)
        return;
    showBusinessTexts(*this, scrollView_, buttonsTop() + ActionButtons::side + 12, business_, addresses_);
    // The buttons may have been made while the record was still empty, so their look is brought up
    // to date here.
    buttons_.dim();
}

void BusinessDetail::findMap() {
    mydata.aTitle = business_.name.value_or(QString());
    // One further address with a position is enough for a choice, because the main address is
    // offered beside it. With none, the main position is used directly.
    const bool hasMutlipleLocations = std::ranges::any_of(
        addresses_, [](const AddressRecord& address) { return address.destination.has_value(); });
    if (!hasMutlipleLocations) {
        findMap2(mainDestination_);
        return;
    }
    // Works on a copy, so that a second press does not put the main address in front twice.
    std::vector<AddressRecord> all = addresses_;
    all.insert(all.begin(),
               {.street = business_.street, .town = business_.town, .destination = mainDestination_});
    // Covered before the chooser opens and uncovered first in its callback, so the page is
    // released even when no destination comes back and findMap2() does nothing.
    coverPage(true);
    chooseLocation(*this, all, [this](const std::optional<Destination>& destination) {
        coverPage(false);
        findMap2(destination);
    });
}

void BusinessDetail::coverPage(bool covered) {
    photos_.pager.setCovered(covered);
    setCovered(scrollView_, covered);
}

void BusinessDetail::findMap2(const std::optional<Destination>& destination) {
    if (!destination)
        return;
    logEvent("menu4w", {{"webFind", mydata.choice3ID}});
    openDirections(destination->text, scene::businessDetail);
}

} // namespace corvena
