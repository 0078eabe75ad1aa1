/*
 * Places an editable field with a drawn underline on the page and opens the search results when it
 * is submitted. The text, the search word and the underline's end are kept in mydata, from which
 * showLastSearch rebuilds the field on the results page.
 */
#include "browse/search_field.h"

#include "core/text_rules.h"
#include "platform/controls/text_field.h"
#include "platform/display/shapes.h"

namespace corvena {
namespace {

constexpr int left = 50;
constexpr int shortUnderline = 65;

} // namespace

void SearchField::goSearch() {
    open({}, true, shortUnderline);
}

void SearchField::showLastSearch() {
    mydata.searchLineX = mydata.searchLineX.value_or(shortUnderline);
    open(mydata.choice2, false, *mydata.searchLineX);
}

void SearchField::open(const QString& text, bool takesKeyboard, int underlineEnd) {
    const auto onEdit = [this](const QString& typed) {
        // The underline grows by 10 for each byte typed, and an empty text counts as one byte: it
        // ends at 70, and four bytes end at 100.
        mydata.searchLineX = 10 * std::max(static_cast<int>(byteLength(typed)), 1) + 60;
        drawUnderline(*mydata.searchLineX);
    };
    field_.remove();
    field_ = addTextField(visit.layer(), {.rect = {left, layout.buttonTop + 14, mydata._W - 2 * left, 32},
                                          .text = text,
                                          .placeholder = takesKeyboard ? "search for" : "",
                                          .color = mydata.color.navy,
                                          .size = 19,
                                          .takesKeyboard = takesKeyboard,
                                          .onEdit = onEdit,
                                          .onSubmit = [this](const QString& typed) { submit(typed); }});
    field_.setName("searchField");
    drawUnderline(underlineEnd);
}

void SearchField::drawUnderline(int end) {
    const QRectF field = field_.rect();
    underline_.remove();
    underline_ = addShape(
        visit.layer(), {.rect = {left, field.bottom() - 3, std::min<qreal>(end, field.right()) - left, 1.5},
                        .fill = mydata.color.navy});
}

void SearchField::submit(QString text) {
    // An empty text or a single space is searched as a question mark, so the word becomes %?% and
    // not a bare pair of percent signs.
    if (text.isEmpty() || text == u" ")
        text = "?";
    mydata.searchWord = u'%' + text + u'%';
    mydata.searchActive = true;
    mydata.choice2 = text;
    app.platform.display.releaseKeyboard();
    gotoScene(scene::searchResults, Effect::CrossFade);
}

} // namespace corvena
