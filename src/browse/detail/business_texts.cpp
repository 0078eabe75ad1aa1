/*
 * Lays out the texts of a business as a column of cards in the scroll view. CardStack keeps the
 * running top edge: add() places a card there, reads back its rectangle and moves the edge below
 * it. The description comes first, then the contact text, then the opening hours on one card or on
 * two with icons.
 */
#include "browse/detail/business_texts.h"

#include "browse/detail/contact_rules.h"

namespace corvena {
namespace {

constexpr int winterIcon = 111;
constexpr int summerIcon = 112;
constexpr qreal margin = 10;

/// Puts each card under the one before.
struct CardStack {
    const PagePart& page;
    const ScrollView& scrollView;
    qreal top;

    QRectF add(ControlSpec card) {
        // The height goes in as 0 and is read back from the finished control, so the length of the
        // text decides it.
        card.rect = {margin, top, scrollView.rect().width() - 2 * margin, 0};
        card.parent = scrollView.content();
        card.theme = MyData::theme2;
        card.fontSize = MyData::fontSize1 - 6;
        card.fadeIn = 1000ms;
        const QRectF rect = page.controls.text(card).rect();
        // A card from 300 to 380 puts the next one at 390. The view grows with each card, so the
        // last one can be scrolled to as well.
        top = rect.bottom() + margin;
        scrollView.growTo(top);
        return rect;
    }

    /// `name` with 1 is the season's icon, and with 2 its hours.
    void addSeason(const QString& name, int icon, const QString& hours) {
        // The top padding of 46 keeps the hours clear of the icon, which reaches from 6 to 42
        // below the card's edge.
        const QRectF card =
            add({.name = name + u'2', .caption = hours, .padding = QMarginsF(14, 46, 14, 12)});
        page.controls.label({.name = name + u'1',
                             .rect = {card.center().x() - 20, card.top() + 6, 40, 36},
                             .parent = scrollView.content(),
                             .icon = icon,
                             .fadeIn = 1000ms});
    }
};

} // namespace

void showBusinessTexts(const PagePart& page, const ScrollView& scrollView, qreal top,
                       const BusinessRecord& business, const std::vector<AddressRecord>& addresses) {
    CardStack cards{page, scrollView, top};
    cards.add({.name = "text1",
               .caption = business.description.value_or(QString()),
               .padding = QMarginsF(14, 14, 14, 14),
               .align = Align::Left});
    // The contact text brings blank lines of its own above and below.
    cards.add({.name = "text2",
               .caption = createDetailText(business, addresses),
               .padding = QMarginsF(14, -20, 14, -4)});

    const auto [hours1, hours2] = openingHours(business, page.mydata.langID);
    // Equal hours share one card without an icon, which also covers the pair of question marks for
    // unknown hours. If both are empty, no card is made.
    if (hours1 != hours2) {
        cards.addSeason("timesS", summerIcon, hours1);
        if (hours2.size() > 4)
            cards.addSeason("timesW", winterIcon, hours2);
    } else if (!hours2.isEmpty()) {
        cards.add({.name = "timesA", .caption = hours2, .padding = QMarginsF(14, 14, 14, 14)});
    }
}

} // namespace corvena
