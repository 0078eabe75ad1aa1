/*
 * Switches the app's language and builds the buttons for choosing it and for moving on. The
 * buttons only report the tapped id through the caller's handler; storing the language is left to
 * `chooseLanguage`.
 */
#include "shell/language_buttons.h"

namespace corvena {

void chooseLanguage(App& app, int langID) {
    app.mydata.lang = languageCodes[langID];
    app.mydata.langID = langID;
    // The alert texts are looked up by `lang`, so they are copied only after it has been set.
    copyAlertTitleAndNoInternet(app.mydata);
}

void copyAlertTitleAndNoInternet(MyData& mydata) {
    mydata.msg1 = MyData::alertTitle[mydata.lang];
    mydata.msg2 = MyData::noInternet[mydata.lang];
}

LanguageButtons addLanguageButtons(const PagePart& page, const QRectF& area,
                                   const std::function<void(int langID)>& onTap) {
    constexpr Words names{"  Español", "  English", "  Deutsch", "  Italiano"};
    constexpr qreal gap = 7;
    // The gap is added once to the height because the last button has none below it. With four
    // languages and a height of 193, the step is 50, each button is 43 high and the last ends at
    // 193.
    const qreal step = (area.height() + gap) / language::count;
    LanguageButtons buttons;
    // Language ids start at 1 and the array at 0, so id 1 goes into slot 0.
    for (int id = 1; id <= language::count; ++id)
        buttons[id - 1] = page.controls.button(
            {.name = QString::number(id),
             .rect = {area.left(), area.top() + step * (id - 1), area.width(), step - gap},
             .caption = names[id],
             .fill = page.mydata.color.navy,
             .padding = QMarginsF(14, 2, 14, 2),
             .fadeIn = 500ms,
             .touch = {.onTap = [onTap, id] { onTap(id); }}});
    return buttons;
}

Control addMainButton(const PagePart& page, const QRectF& rect, bool firstRun, Action onTap) {
    return page.controls.button({.name = "options1",
                                 .rect = rect,
                                 .caption = firstRun ? "START" : "Ok",
                                 .fill = firstRun ? QColor(200, 52, 40) : QColor(24, 96, 180),
                                 .fontSize = 19,
                                 .fadeIn = 500ms,
                                 .touch = {.onTap = std::move(onTap)}});
}

} // namespace corvena
