/*
 * Exercises the controls through a pilot that touches, drags and types, and judges them by the
 * shared log and by what the screen shows. Handlers append to the log, so one comparison checks
 * both which callbacks ran and their order. Where a test has several stages, takeLog() separates
 * them. The later tests turn to alerts and boxes, which have to keep touches and typing from what
 * they cover.
 */
#include "platform/controls/push_button.h"
#include "platform/controls/text_field.h"
#include "platform/display/stage.h"
#include "support/bare_platform.h"

namespace corvena {
namespace {

class Controls : public BarePlatform {
protected:
    [[nodiscard]] std::function<void(bool)> logsState(const QString& name) {
        return [this, name](bool on) { log.append(name + (on ? " on" : " off")); };
    }
};

// The drag ends 50 units outside the button and logs its travel of 100, but no tap. Of the four
// taps, the second comes 401 ms after the first and counts as single. The third comes 400 ms after
// the second, so it logs "tap" and then "double". The fourth follows at once, yet is single again,
// because the third has already been used for a pair.
TEST_F(Controls, ReleaseOutsideIsNoTapAndTwoQuickTapsAreADoubleTap) {
    controls.button(
        {.name = "b",
         .rect = {100, 100, 100, 50},
         .touch = {
             .onRelease = [this](const Touch& touch) { log.append(QString::number(touch.travel().x())); },
             .onTap = logs("tap"),
             .onDoubleTap = logs("double")}});
    pilot.drag({150, 120}, {250, 120});
    EXPECT_THAT(takeLog(), ElementsAre("100"));
    for (const Millis pause : {401ms, 400ms, 0ms, 0ms}) {
        pilot.tap("b");
        pilot.wait(pause);
    }
    // Each of the four taps also logs its release with a travel of 0, which would clutter the
    // order of taps.
    log.removeAll("0");
    EXPECT_THAT(log, ElementsAre("tap", "tap", "tap", "double", "tap"));
}

TEST_F(Controls, OnlyAPressThatStaysWithinTheDragDistanceTaps) {
    controls.button(
        {.name = "b",
         .rect = {100, 100, 100, 50},
         .touch = {.onRelease = [this](const Touch&) { log.append("release"); }, .onTap = logs("tap")}});
    const QPointF start(150, 125);
    // One unit either side of the limit, so the cases follow dragDistance() if it changes.
    const qreal within = dragDistance() - 1;
    const qreal beyond = dragDistance() + 1;
    const struct {
        const char* what;
        std::vector<QPointF> path;
        QStringList heard;
    } cases[] = {
        {"a tremble",
         {start, start + QPointF(within, 0), start + QPointF(0, within), start},
         {"release", "tap"}},
        {"a drag sideways", {start, start + QPointF(beyond, 0)}, {"release"}},
        {"a drag down", {start, start + QPointF(0, beyond)}, {"release"}},
        {"a drag that comes back", {start, start + QPointF(-beyond, 0), start}, {"release"}},
        {"a tremble across the edge", {{195, 125}, {195 + within, 125}}, {"release", "tap"}},
    };
    for (const auto& [what, path, heard] : cases) {
        touchAlong(path);
        pilot.wait(1s); // Apart, so that no two taps make a double tap.
        EXPECT_EQ(takeLog(), heard) << what;
    }
}

// The press handler puts a label under the name of the button that is still handling the touch.
// The button must be gone before the release, so its onTap stays silent. The bar in the caption
// comes out as a line break.
TEST_F(Controls, HandlerMayReplaceItsOwnControl) {
    const auto replace = [this] {
        controls.label({.name = "b", .rect = {0, 0, 200, 60}, .caption = "two|lines"});
    };
    controls.button({.name = "b",
                     .rect = {0, 0, 200, 60},
                     .caption = "old",
                     .touch = {.onPress = replace, .onTap = logs("tap")}});
    pilot.tap("b");
    EXPECT_THAT(texts(), ElementsAre("two\nlines"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Controls, PushButtonShowsItsPressedPicture) {
    paint(File::document("rest.png"), Qt::blue);
    paint(File::document("down.png"), Qt::red);
    addPushButton(
        layer,
        {"b", {0, 0, 50, 50}, File::document("rest.png"), File::document("down.png"), logs("released")});
    pilot.press({9, 9});
    EXPECT_EQ(colorAt({9, 9}), Qt::red);
    pilot.release({9, 9});
    EXPECT_EQ(colorAt({9, 9}), Qt::blue);
    EXPECT_THAT(log, ElementsAre("released"));
}

// The switch starts on, so two taps log off and on; the box starts off, so three taps leave it on.
// Tapping "b" turns "a" off without a report from "a", and tapping "b" again reports "on" once
// more, as a radio button cannot be tapped off.
TEST_F(Controls, TogglesReportTheUserOnlyAndAGroupHasOneMemberOn) {
    controls.toggleSwitch(
        {.name = "switch", .rect = {0, 0, 60, 40}, .on = true, .onTurn = logsState("switch")});
    controls.checkBox({.name = "box", .rect = {0, 50, 160, 40}, .onTurn = logsState("box")});
    controls.radioButton(
        {.name = "a", .rect = {0, 100, 40, 40}, .on = true, .group = "g", .onTurn = logsState("a")});
    controls.radioButton({.name = "b", .rect = {50, 100, 40, 40}, .group = "g", .onTurn = logsState("b")});
    for (const char* name : {"switch", "switch", "box", "box", "box", "b", "b"})
        pilot.tap(name);
    EXPECT_THAT(takeLog(),
                ElementsAre("switch off", "switch on", "box on", "box off", "box on", "b on", "b on"));
    EXPECT_FALSE(controls.isOn("a"));

    // Calls from code change the state and the rest of the group, but run no handler; a name that
    // no control has is ignored. The box is still on from its third tap.
    controls.setOn("a", true);
    controls.setOn("switch", false);
    controls.setOn("no such handle", true);
    EXPECT_TRUE(controls.isOn("a") && controls.isOn("box"));
    EXPECT_FALSE(controls.isOn("b") || controls.isOn("switch"));
    EXPECT_THAT(log, IsEmpty());
}

// Pages count from 1, so page 2 is the lime one. Dragging left by 240 units turns to page 3, and
// the hold ends before the new page is reported. Opening on page 2 reports nothing, since the
// first log taken starts with the hold.
TEST_F(Controls, PagerTurnsByDragAndByCallAndTellsWhenItIsHeld) {
    std::vector<File> pages;
    for (const QString color : {"red", "lime", "blue"})
        paint(pages.emplace_back(File::document(color)), QColor(color));
    const Pager pager =
        controls.pager({.rect = {0, 0, 320, 200},
                        .pages = pages,
                        .page = 2,
                        .onPageShown = [this](int page) { log.append(QString::number(page)); },
                        .onHold = logsState("hold")});
    // The pause lets a turn finish; during one, two pages could be on screen.
    const auto shown = [this] {
        pilot.wait(1s);
        return namesOf(pilot.screen().images);
    };
    EXPECT_THAT(shown(), ElementsAre("lime"));
    pilot.drag({280, 100}, {40, 100});
    EXPECT_THAT(shown(), ElementsAre("blue"));
    EXPECT_THAT(takeLog(), ElementsAre("hold on", "hold off", "3"));
    // A tap holds the pager and lets it go, but turns no page.
    pilot.tapAt({160, 100});
    EXPECT_THAT(takeLog(), ElementsAre("hold on", "hold off"));

    pager.turnTo(1);
    EXPECT_THAT(shown(), ElementsAre("red"));
    // There are three pages, so a turn to page 4 leaves the first one showing.
    pager.turnTo(4);
    EXPECT_THAT(shown(), ElementsAre("red"));
}

// The text starts at 250, below the view's height of 200. The first drag neither moves it nor
// reports a drag. With 400 units of content the same drag of 180 units brings the text to about
// 70, inside the view.
TEST_F(Controls, ScrollViewMovesOnlyOnceItsContentIsLongerThanItself) {
    const ScrollView view = addScrollView(layer, {.rect = {0, 0, 320, 200}, .onDragEnd = logs("dragged")});
    addText(view.content(), {"below", {0, 250, 320, 30}});
    pilot.drag({160, 190}, {160, 10});
    EXPECT_THAT(texts(), IsEmpty());
    view.growTo(400);
    pilot.drag({160, 190}, {160, 10});
    EXPECT_THAT(texts(), ElementsAre("below"));
    EXPECT_THAT(log, ElementsAre("dragged"));
}

TEST_F(Controls, AlertsComeOneAtATimeAndCoverTheScene) {
    controls.button({.name = "b", .rect = {0, 0, 99, 40}, .touch = {.onTap = logs("tap")}});
    // The handler of the first alert asks for another while the second is already waiting, so
    // "Third" has to come after it. The tap on "b" in between is swallowed by the alert.
    platform.alerts.show({"First", "one", "OK", [this] { platform.alerts.show({"Third", "three", "OK"}); }});
    // A blank title is left out, so this alert shows just its text and its button.
    platform.alerts.show({" ", "two", "Exit", logs("closed")});
    pilot.tap("b");
    EXPECT_THAT(texts(), ElementsAre("First", "one", "OK"));
    pilot.tapText("OK");
    EXPECT_THAT(texts(), ElementsAre("two", "Exit"));
    pilot.tapText("Exit");
    pilot.tapText("OK");
    pilot.tap("b");
    EXPECT_THAT(log, ElementsAre("closed", "tap"));
}

TEST_F(Controls, AnAlertsButtonIsDrawnInTheFontOfItsText) {
    platform.alerts.show({"GPS", "off", "OK"});
    pilot.settle();
    QHash<QString, QString> families;
    forEachItem(*platform.display.alertLayer().native(), [&](QQuickItem& item) {
        // Qt's class for text items is private, so it is matched by name and read through its
        // properties.
        if (item.inherits("QQuickText"))
            families.insert(item.property("text").toString(), item.property("font").value<QFont>().family());
    });
    // Looking up an absent key in a QHash that is not const adds an empty value. Without this
    // check two absent texts would compare as equal.
    ASSERT_TRUE(families.contains("off") && families.contains("OK"));
    EXPECT_EQ(families["OK"], families["off"]);
}

TEST_F(Controls, ConfirmBoxCoversLaterControlsUntilItsButtonClosesIt) {
    controls.confirm({.name = "box", .text = "Sure?", .button = "Ok", .onButton = logs("ok")});
    // Added after the box, yet the box must stay above it: the first tap on "b" logs nothing, the
    // one after "Ok" does.
    controls.button({.name = "b", .rect = {0, 0, 99, 40}, .touch = {.onTap = logs("tap")}});
    pilot.tap("b");
    pilot.tapText("Ok");
    pilot.tap("b");
    EXPECT_THAT(log, ElementsAre("ok", "tap"));
}

// Typing needs a field that holds the keyboard, so the pilot throws before the field is tapped and
// while the alert is up. Closing the alert hands the keyboard back without another tap: "u" is
// added to "ñ", and the submit then logs "ñu!".
TEST_F(Controls, TextFieldReportsEditsAndKeepsTheKeyboardAcrossAnAlert) {
    const Item field =
        addTextField(layer, {.rect = {0, 0, 320, 40},
                             .placeholder = "Search",
                             .onEdit = [this](const QString& text) { log.append(text); },
                             .onSubmit = [this](const QString& text) { log.append(text + '!'); }});
    EXPECT_THROW(pilot.type("x"), DriveError);
    pilot.tapText("Search");
    pilot.type("ñ");
    platform.alerts.show({"GPS", "off", "OK"});
    EXPECT_THROW(pilot.type("x"), DriveError);
    pilot.tapText("OK");
    pilot.type("u");
    pilot.submit();
    EXPECT_THAT(log, ElementsAre("ñ", "ñu", "ñu!"));
    EXPECT_THAT(texts(), ElementsAre("ñu"));
    // Once the keyboard is released, the field keeps its text but can no longer submit.
    platform.display.releaseKeyboard();
    EXPECT_THROW(pilot.submit(), DriveError);
}

} // namespace
} // namespace corvena
