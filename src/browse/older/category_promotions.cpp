/*
 * Shows the promotions of the chosen category or subcategory, along with a title bar and a button
 * to the whole listing. Showing the page starts the request and a set of timers that build the
 * title parts without waiting for the answer. The answer fills the list, and one second later
 * either the thumbnails and the list control follow or a notice that there is nothing listed. The
 * progress display accompanies these steps and is hidden at the end of either path.
 */
#include "browse/older/category_promotions.h"

#include "browse/choice_address.h"
#include "core/record.h"
#include "platform/display/shapes.h"

namespace corvena {
namespace {

/// These records carry no position, so a tap clears the one that an earlier choice left.
Promotion readPromotion(const Record& record) {
    return {.id = record.exactOrEmpty(1),
            .name = record.textOrEmpty(2),
            .headline = record.textOrEmpty(5),
            .islandWord = record.textOrEmpty(3),
            .photoReference = record.textOrEmpty(6)};
}

} // namespace

void CategoryPromotions::create(App& app, const Item& view) {
    addShape(view, {.rect = Layout(app).screen, .fill = QColor::fromRgbF(0.7F, 0.7F, 0.7F)});
}

void CategoryPromotions::didShow() {
    loader_.requestList({.address = address(),
                         .onConnected =
                             [this](Connection kind) {
                                 // Every kind of connection other than Mobile is logged as wifi.
                                 logEvent(kind == Connection::Mobile ? "s18 on mobileData" : "s18 on wifi");
                                 progress_.start(kind);
                             },
                         .onAnswer = [this](const QByteArray& body) { receive(body); }});
    visit.after(1000ms, [this] { createTitleBar(); });
    visit.after(1200ms, [this] { createTitleAndSeeAll(); });
    // From three seconds on, a resume or a rotation hides the progress as well, even if no answer
    // has come.
    visit.after(3000ms, [this] { visit.onResumeOrRotate([this] { progress_.hide(); }); });
    titleBar_.keepInFront(3000ms);
}

QString CategoryPromotions::address() const {
    constexpr ByIsland bySubcategory{"1dload_anuncios5d1.php", "1dload_anuncios5d2.php",
                                     "1dload_anuncios5d.php"};
    constexpr ByIsland byCategory{"1dload_anuncios6d1.php", "1dload_anuncios6d2.php",
                                  "1dload_anuncios6d.php"};
    // The language is appended with an ampersand, so the address from choiceAddress must already
    // carry a query.
    return choiceAddress(mydata, bySubcategory, byCategory) + "&l=" + base64(mydata.langID);
}

void CategoryPromotions::receive(const QByteArray& body) {
    std::vector<Promotion> promotions = readRecords(body, readPromotion);
    // A row needs a name to show and an id to open the business page with. Dropping incomplete
    // records before the list is filled keeps its count to rows that can be used.
    std::erase_if(promotions, [](const Promotion& each) { return each.id.isEmpty() || each.name.isEmpty(); });
    list_.setPromotions(std::move(promotions));
    progress_.showAnswerRead();
    visit.after(1000ms, [this] {
        if (list_.count() > 0) {
            // The second callback comes with the list control, 800 ms after this call, so the
            // progress stays until there are rows to see.
            list_.downloadSomeFotos([this](int started) { progress_.showThumbnails(started, list_.count()); },
                                    [this] { progress_.hide(); });
        } else {
            showNoListing(*this);
            progress_.hide();
        }
    });
}

void CategoryPromotions::createTitleBar() {
    titleBar_.addTopBar("bg3p_title.png");
    titleBar_.addHome([this] { list_.leaveFor(scene::mainMenu); });
    titleBar_.addBack([this] {
        // After a business page the opener's name has been overwritten.
        const bool forgotten =
            mydata.lastPage == scene::categoryPromotions || mydata.lastPage == scene::businessDetail;
        // Hiding this page stores its own name as the last page, so returning from a business
        // would otherwise make back lead here again. The main menu takes the opener's place then.
        list_.leaveFor(forgotten ? scene::mainMenu : mydata.lastPage);
    });
}

void CategoryPromotions::createTitleAndSeeAll() {
    constexpr Words seeAll{"Estás en Promociones -> Ver Todos", "Showing Promotions only -> See All",
                           "Zeigt nur Sonderangebote -> Alle Sehen", "Soltanto Promozioni -> Vedi Tutti"};
    // The size grows with the screen width and is cut to a whole number: 640 gives 38, and 375
    // gives 22.
    titleBar_.addTitle({.caption = mydata.choice2,
                        .size = static_cast<int>(38 * mydata._W / 640),
                        .widthShare = 0.85,
                        .fadeIn = 300ms});
    // The list was given this row's top as its lower limit, so the button does not cover any rows.
    controls.button({.name = "seeAll",
                     .rect = layout.nearMeRow,
                     .caption = seeAll[mydata.langID],
                     .icon = icon::star,
                     .radius = 0,
                     .padding = QMarginsF(8, 12, 0, 12),
                     .fontSize = 15,
                     .align = Align::Left,
                     .fadeIn = 1000ms,
                     .touch = {.onTap = opens(scene::businessListing, Effect::CrossFade)}});
}

} // namespace corvena
