/*
 * Shows an area's beaches as names with thumbnails and reports the loading in a bar of its own.
 * didShow() sends the request; receive() keeps the usable records in `beaches_` and gives the same
 * rows to `list_`; buildList() then loads the thumbnails and creates the menu by timers. A tap
 * ends in select(), which leaves the beach in `mydata` for the detail page.
 */
#include "guide/older/older_beach_list.h"

#include "core/record.h"
#include "core/text_rules.h"
#include "guide/beach_list.h"
#include "patterns/near_me_row.h"

namespace corvena {

OlderBeachList::OlderBeachList(App& app, Visit& visit)
    : Page(app, visit), location_(prepareForDistances(*this)) {}

void OlderBeachList::didShow() {
    loader_.requestList({.address = mydata.PHPfiles2 + "dload_playas1b.php?mun=" + base64(mydata.choice2),
                         .onConnected =
                             [this](Connection kind) {
                                 if (kind == Connection::Wifi)
                                     logEvent("beaches3 on wifi");
                                 progress_.start(kind);
                             },
                         .onAnswer = [this](const QByteArray& body) { receive(body); }});
    visit.after(1000ms, [this] { createTitleBar(); });
    visit.after(1200ms, [this] {
        // The font size follows the screen width and is cut to a whole number: a `_W` of 640 gives
        // 40, and 360 gives 22.
        titleBar_.addTitle({.caption = mydata.choice2,
                            .size = static_cast<int>(40 * mydata._W / 640),
                            .widthShare = 0.65,
                            .fadeIn = 300ms});
    });
    // The hook that hides the bar on resume or rotation is set only after three seconds, so such
    // an event before then does not hide the bar through it.
    visit.after(3000ms, [this] { visit.onResumeOrRotate([this] { progress_.hide(); }); });
    titleBar_.keepInFront(3000ms);
}

void OlderBeachList::receive(const QByteArray& body) {
    beaches_ = readRecords(body, [](const Record& record) {
        return Beach{record.exactOrEmpty(1), record.textOrEmpty(2)};
    });
    // Missing fields were read as empty strings, so this drops records lacking an id or a name. It
    // must come before the entries are built: select() uses the row index on `beaches_`, and both
    // lists need the same order and length.
    std::erase_if(beaches_, [](const Beach& beach) { return beach.id.isEmpty() || beach.name.isEmpty(); });
    std::vector<PictureList::Entry> entries;
    entries.reserve(beaches_.size());
    for (const Beach& beach : beaches_)
        entries.push_back({beach.name, {photo_cache::beachThumbnail(app, beach.id)}});
    list_.setEntries(std::move(entries));
    progress_.showAnswerRead();
    visit.after(1000ms, [this] {
        if (beaches_.empty()) {
            showNoListing(*this);
            progress_.hide();
        } else {
            buildList();
        }
    });
}

void OlderBeachList::buildList() {
    list_.loadThumbnails(loader_, [this](int started) { progress_.showThumbnails(started, list_.count()); });
    // The list data is made 200 ms before createList() builds the menu.
    visit.after(1000ms, [this] { list_.createListData(); });
    visit.after(1200ms, [this] { createList(); });
    // The interval grows with the list: 10 beaches give 2300 + 10 * 200 = 4300 ms.
    visit.every(
        2300ms + list_.count() * 200ms, [this] { list_.listUpdate(); }, 5);
}

void OlderBeachList::createList() {
    // The rectangle starts at the top bar's lower edge, so the bar must exist by now.
    // createTitleBar() runs 1000 ms after didShow(), while this runs no sooner than 2200 ms after
    // the answer.
    list_.createMenu({.name = "listBeaches",
                      .rect = layout.between(titleBar_.topBar().bottom(), layout.screen.bottom()),
                      .theme = MyData::theme2,
                      .ink = QColor::fromRgbF(0.1F, 0.1F, 0.1F),
                      .fontSize = 20,
                      .onSelect = [this](int index) { select(index); }});
    progress_.hide();
    // `lastSelect` counts from 1. A value of 7 scrolls to 6, the index that select() was given,
    // while 1 needs no scrolling because that row is already at the top.
    if (mydata.lastSelect > 1)
        visit.after(500ms, [this] { list_.control().scrollToRow(mydata.lastSelect - 1); });
}

void OlderBeachList::createTitleBar() {
    titleBar_.addTopBar();
    titleBar_.addHome([this] { leaveBeachListHome(*this); });
    titleBar_.addBack([this] {
        if (mydata.provincia == island::corvena || mydata.provincia == island::quilena)
            leaveBeachListBack(*this);
    });
}

void OlderBeachList::select(int index) {
    mydata.lastPage = scene::olderBeachList;
    mydata.lastSelect = index + 1;
    // The detail page requests its photos and record by choice3ID and shows nextTitle as its
    // title, so both must be set before the scene changes.
    mydata.choice3ID = beaches_[index].id;
    mydata.nextTitle = mydata.choice3 = beaches_[index].name;
    // These records carry no position, and the beach page must not route to an earlier choice.
    mydata.lat = mydata.lon = mydata.acc = std::nullopt;
    gotoScene(scene::beachDetail, Effect::CrossFade);
}

} // namespace corvena
