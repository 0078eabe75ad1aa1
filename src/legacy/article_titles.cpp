/*
 * Requests the titles of an edition while the scene loads, reads them into articles_ and lays them
 * out a second after the answer. Pressing a title highlights it, tapping it stores it in mydata,
 * and a double tap on a title or on the summary box opens an article scene. These handlers share
 * active_, which highlight sets and the double taps read.
 */
#include "legacy/article_titles.h"

#include "core/record.h"
#include "core/text_rules.h"

namespace corvena {
namespace {

constexpr QColor highlightColor(100, 22, 100);
constexpr QColor plainColor(10, 22, 178);
constexpr auto editionsScene = "screen_ediciones1";

} // namespace

ArticleTitles::ArticleTitles(App& app, Visit& visit)
    : TitledModule(app, visit,
                   {.name = "title2", .caption = app.mydata.choice1e, .fontSize = 40, .delay = 1000ms}) {
    visit.get(mydata.PHPfiles + "dload_domlar_titulos1.php?id_idioma=" + base64(mydata.langID) +
                  "&id_edicion=" + base64(mydata.choiceID),
              [this](const Answer& answer) { receive(answer); });
    onBackdropTouch({.onRelease = [this](const Touch& touch) { swipe(touch.travel()); }});
}

void ArticleTitles::receive(const Answer& answer) {
    if (answer.isError)
        return app.fuse1.createAlertBox3();
    articles_ = readRecords(answer.body, [](const Record& record) {
        return Article{record.exactOrEmpty(1), record.textOrEmpty(2), record.textOrEmpty(3, TextBox::Field)};
    });
    // The progress bar may not have been added yet; setProgress keeps the value for it.
    if (!articles_.empty())
        setProgress(1);
    visit.after(1000ms, [this] { buildList(); });
}

// The order matters: the summary box is placed by the rectangles of the title buttons, and
// highlight colours the buttons and fills the box, so it comes last. An empty list gets only the
// notice, which also keeps front() and highlight(0) from reading a missing article.
void ArticleTitles::buildList() {
    hideProgress();
    if (articles_.empty()) {
        addNoListing();
    } else {
        // The list doesn't scroll, so a title below the screen needs no button.
        for (size_t i = 0; i < articles_.size() && titleRect(i).top() < layout.screen.bottom(); ++i)
            addTitleButton(i);
        // The first summary decides for the whole list whether there is a box. It needs at least 6
        // bytes.
        if (byteLength(articles_.front().summary) > 5)
            addSummaryBox();
        highlight(0);
    }
    visit.after(1000ms, [this] { addButtons(editionsScene); });
}

// The handlers hold the index and look the article up when touched, so articles_ must keep its
// order and length while the buttons exist. Buttons are added in article order, which lets
// highlight compare positions.
void ArticleTitles::addTitleButton(size_t index) {
    titleButtons_.push_back(
        controls.button({.name = "ed" + QString::number(index + 1),
                         .rect = titleRect(index),
                         .caption = articles_[index].title,
                         .ink = lightText,
                         .radius = 0,
                         .fontSize = 30,
                         .fadeIn = 2000ms,
                         .touch = {.onPress = [this, index] { highlight(index); },
                                   .onTap = [this, index] { choose(articles_[index]); },
                                   .onDoubleTap = opensActiveArticle("screen_intArticle2")}}));
}

void ArticleTitles::addSummaryBox() {
    // The box gives way to a title that it would cover, as long as a few lines are left to it.
    constexpr qreal leastHeight = 48;
    // With a height of 1000 and the screen's bottom at 1000, the box starts at about 769. A button
    // ending at 790 moves it to 792, as 792 + 48 still fits. One ending at 960 is passed over, as
    // 962 + 48 does not.
    qreal top = mydata._H / 1.3;
    for (const Control& button : titleButtons_)
        if (const qreal below = button.rect().bottom() + 2; below + leastHeight <= layout.screen.bottom())
            top = std::max(top, below);
    summaryBox_ = controls.text({.name = "breve",
                                 .rect = layout.across(top),
                                 .fill = highlightColor,
                                 .ink = lightText,
                                 .padding = QMarginsF(10, 1, 10, 7),
                                 .fontSize = 32,
                                 .align = Align::Left,
                                 .fadeIn = 2000ms,
                                 .touch = {.onDoubleTap = opensActiveArticle("screen_intArticle1")}});
}

void ArticleTitles::addNoListing() const {
    controls.text({.rect = layout.centred(100, 0.75 * mydata._W, 150),
                   .caption = "|No listing",
                   .fill = plainColor,
                   .ink = lightText,
                   .radius = 12,
                   .fontSize = 40,
                   .fadeIn = 3000ms,
                   .touch = {.onPress = [] {}}}); // It keeps its touches from the backdrop.
}

void ArticleTitles::highlight(size_t index) {
    active_ = index;
    for (size_t i = 0; const Control& button : titleButtons_)
        button.setFill(i++ == index ? highlightColor : plainColor);
    const Article& article = articles_[index];
    // The box is fitted again after every change of caption, because the summaries differ in
    // length.
    summaryBox_.setCaption(article.title + ":-|" + article.summary + "  [...]");
    summaryBox_.fitAbove(layout.screen.bottom());
}

void ArticleTitles::choose(const Article& article) const {
    mydata.choiceTID = article.id;
    mydata.choice1t = article.title;
}

// The article is looked up when the action runs, not when it is made, so one action serves
// whichever title is highlighted by then.
Action ArticleTitles::opensActiveArticle(const QString& sceneName) const {
    return [this, sceneName] {
        choose(articles_[active_]);
        changeScene(sceneName, "moveFromBottom");
    };
}

// Every release sets lastPage, even one that is no swipe. Only a move of more than 240 to the
// right, with at most 50 up or down, replaces it and leaves: (250, 50) does, (250, 51) does not.
void ArticleTitles::swipe(QPointF travel) const {
    mydata.lastPage = "screen_clasif2";
    if (std::abs(travel.y()) <= 50 && travel.x() > 240) {
        mydata.lastPage = editionsScene;
        changeScene(scene::olderLanguageChooser, "moveFromLeft");
    }
}

// Tops lie 100 apart. With _TCH at 20, index 0 starts at 160 and index 1 at 260.
QRectF ArticleTitles::titleRect(size_t index) const {
    return layout.across(100 * static_cast<qreal>(index + 1) + 40 + mydata._TCH, 56);
}

} // namespace corvena
