/*
 * Asks how many promotions the current island has, keeps the counts for the grid's stars and shows
 * the button if there are any. The button comes in a delayed step, which removeButton() can still
 * call off.
 */
#include "browse/main_menu/menu_promotions.h"

#include "browse/main_menu/menu_layout.h"
#include "patterns/retries.h"
#include "patterns/title_bar.h"

namespace corvena {

void MenuPromotions::checkPromo() {
    // Ends the wait for an earlier answer, which could belong to the other island and overwrite
    // the new counts. The old counts and button go at once, not when the answer comes.
    latestRequest_.restart();
    counts_ = {};
    removeButton();
    request(*this, {.address = mydata.PHPfiles2 + "1checkPromo1.php?r=" + QString::number(mydata.provincia),
                    .retry = {.tries = 3},
                    .onAnswer = latestRequest_.guard([this](const QByteArray& body) {
                        counts_ = PromotionCounts(body, mydata.provincia);
                        if (counts_.hasRecords())
                            buttonStep_ = visit.after(600ms, [this] { createPromoButton(); });
                    })});
}

void MenuPromotions::removeButton() {
    // Destroying the button alone isn't enough: a step still waiting would create it afterwards.
    buttonStep_.cancel();
    controls.destroy("promotions");
}

void MenuPromotions::createPromoButton() {
    controls.button({.name = "promotions",
                     .rect = MenuLayout(layout).promotions,
                     .caption = "  " + MyData::promoBannerText.button[mydata.langID],
                     .icon = icon::star,
                     .fill = mydata.color.navy,
                     .radius = 0,
                     .padding = QMarginsF(16, 8, 16, 8),
                     .fontSize = 15,
                     .fadeIn = 300ms,
                     .touch = {.onTap = getAllPromos_}});
}

} // namespace corvena
