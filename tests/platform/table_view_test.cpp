/*
 * Drives a table of numbered rows with touches and wheel events on virtual time, then reads the
 * outcome from the texts on screen, the item count and a log. The fixture's handlers feed that
 * log: a tapped row appends its number and a pull appends its own entry. Rows are drawn with the
 * current suffix, so a test can change it and tell fresh rows from old ones. Tests wait before
 * they read a final position, because the list may go on moving after the finger has lifted.
 */
#include "support/bare_platform.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

namespace corvena {
namespace {

/// Rows of 60 units, eight to a screen, each showing its number.
class Table : public BarePlatform {
protected:
    explicit Table(QSize pixels = {640, 960}) : BarePlatform(pixels) { table.setRowCount(5000); }

    [[nodiscard]] int topRow() const {
        const auto rows = pilot.screen().texts;
        // The topmost text is found by its y, so the order of the sightings does not matter. An
        // empty screen gives -1, which no row has. toInt skips white space around the number, so a
        // suffix of spaces keeps rows readable here.
        return rows.empty() ? -1 : std::ranges::min(rows, {}, [](const Sighting& row) {
                                       return row.rect.y();
                                   }).what.toInt();
    }

    // The suffix and onTap stand before the table because its handlers read them, and members are
    // constructed in the order of their declaration.
    QString suffix;
    Action onTap;
    const TableView table =
        addTableView(layer, {.rect = {0, 0, 320, 480},
                             .rowColor = Qt::blue,
                             .pressedColor = Qt::red,
                             .onRowRender =
                                 [this](const Item& row, int index) {
                                     addText(row, {QString::number(index) + suffix, {100, 0, 200, 60}});
                                 },
                             .onRowTap =
                                 [this](const Item&, int index) {
                                     // Logged before onTap runs, since that action may shrink or
                                     // remove the table.
                                     log.append(QString::number(index));
                                     callIfSet(onTap);
                                 },
                             .onPull = logs("pull")});
};

TEST_F(Table, FiveThousandRowsHoldOnlyAScreenfulOfItems) {
    const int screenful = pilot.screen().itemCount;
    EXPECT_EQ(texts().size(), 8);
    EXPECT_LT(screenful, 100);
    // One row in the middle and the last one, so the item count is checked far from the start and
    // at the very end.
    for (const int row : {2500, 4999}) {
        table.scrollToRow(row);
        pilot.settle();
        EXPECT_THAT(texts(), Contains(QString::number(row)));
        EXPECT_LT(pilot.screen().itemCount, screenful * 3 / 2);
    }
    // The last screenful of 5000 rows starts at 5000 - 8 = 4992.
    EXPECT_EQ(topRow(), 4992);
}

TEST_F(Table, DragStaysFlickGlidesOnAndNeitherIsATap) {
    // The finger covers 330 units, five and a half rows of 60. That leaves half a row of slack for
    // a list that starts to follow late.
    pilot.drag({160, 400}, {160, 70});
    pilot.wait(3s);
    EXPECT_EQ(topRow(), 5);
    pilot.flick({160, 400}, {160, 70});
    // Read before any time passes, so that the rows gained afterwards come from the glide alone.
    const int atRelease = topRow();
    pilot.wait(3s);
    EXPECT_GT(topRow(), atRelease + 3);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Table, RowIsTappedOnlyByAPressThatStaysWithinTheDragDistance) {
    // Row 2 reaches from y 120 to 180. The finger moves sideways only, so the list has no reason
    // to scroll and the distance alone decides about the tap.
    const QPointF onRow2(160, 150);
    touchAlong({onRow2, onRow2 + QPointF(dragDistance() + 1, 0)});
    EXPECT_THAT(takeLog(), IsEmpty());
    touchAlong({onRow2, onRow2 + QPointF(dragDistance() - 1, 0)});
    EXPECT_THAT(takeLog(), ElementsAre("2"));
}

/// A table on a screen of density 1 and on a dense phone's.
class TableOnScreen : public Table, public testing::WithParamInterface<QSize> {
protected:
    TableOnScreen() : Table(GetParam()) {}

    // Finer than topRow, which does not notice a scroll of a few units within a row.
    [[nodiscard]] qreal listTop() const { return table.get("contentY").toReal(); }
    /// A slow finger: it moves one window pixel at a time.
    [[nodiscard]] std::vector<QPointF> slowPath(QPointF from, QPointF travel) const {
        const qreal density = platform.display.metrics().density;
        // The longer axis sets the number of moves, so neither axis advances by more than a window
        // pixel at a time. At a density of 2, a travel of 9 units would take 18 moves.
        const int moves = qCeil(std::max(std::abs(travel.x()), std::abs(travel.y())) * density);
        std::vector<QPointF> path{from};
        // Each point is worked out from the start rather than from the one before, so rounding
        // does not add up and the path ends at the full travel.
        for (int move = 1; move <= moves; ++move)
            path.push_back(from + travel * move / moves);
        return path;
    }
};

TEST_P(TableOnScreen, PressAlongTheListEitherTapsItsRowOrScrollsTheList) {
    // With `either`, the tap or the scroll may win, but exactly one of them still has to happen.
    enum Outcome { taps, scrolls, either };
    const qreal reach = dragDistance();
    const struct {
        qreal along;
        qreal across;
        Outcome outcome;
        bool atOnce = false; // In one move, so that the list flicks away at the release.
    } cases[] = {
        {5, 0, taps},
        {7, 0, taps},
        {9, 0, taps},
        {reach, 0, taps},
        {9, 9, taps}, // Each axis is measured on its own, as the list measures its own.
        {reach + 0.5, 0, either},
        {reach + 1, 0, either},
        {reach + 2, 0, scrolls},
        {reach + 5, 3, scrolls},
        {40, 0, scrolls},
        {25, 0, scrolls, true},
    };
    // Near the row's foot, so that a press down the list that stays within the distance ends on the next row.
    const QPointF onRow23(160, 295);
    for (const auto& [along, across, outcome, atOnce] : cases) {
        for (const qreal way : {-1, 1}) {
            // With row 19 on top, row 23 reaches from 4 * 60 = 240 to 300, so the press at 295 is
            // 5 units above its foot. A travel of 7 down the list ends at 302, on row 24.
            table.scrollToRow(19);
            pilot.wait(1s);
            const qreal before = listTop();
            const QPointF travel(across, way * along);
            touchAlong(atOnce ? std::vector{onRow23, onRow23 + travel} : slowPath(onRow23, travel));
            pilot.wait(3s); // Until any glide has ended.
            // Half a unit of tolerance keeps rounding in the position from counting as a scroll.
            const bool moved = std::abs(listTop() - before) > 0.5;
            const QStringList heard = takeLog();
            const bool tapped = !heard.isEmpty();
            const std::string what = QString("%1 along, %2 across%3")
                                         .arg(way * along)
                                         .arg(across)
                                         .arg(atOnce ? " at once" : "")
                                         .toStdString();
            // Being unequal rules out both failures at once: a press that taps and scrolls, and
            // one that does neither.
            EXPECT_NE(tapped, moved) << what << (tapped ? ": tapped and scrolled" : ": did nothing");
            if (outcome != either) {
                EXPECT_EQ(tapped, outcome == taps) << what;
            }
            // A tap belongs to the row where the finger went down, even if it lifted over row 24.
            EXPECT_THAT(heard, testing::AnyOf(IsEmpty(), ElementsAre("23"))) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , TableOnScreen, testing::Values(QSize(320, 480), QSize(1080, 2340)), [](const auto& screen) {
        // Names each run by its screen, such as 320x480. Test names allow only letters, digits and
        // underscores, hence the x.
        return QString("%1x%2").arg(screen.param.width()).arg(screen.param.height()).toStdString();
    });

TEST_F(Table, OneNotchOfTheWheelMovesAboutARow) {
    const QPointF at = platform.display.toWindow({160, 240});
    for (int notch = 1; notch <= 5; ++notch) {
        // Qt counts wheel angles in eighths of a degree, so 120 is the usual notch of 15 degrees;
        // the minus sign scrolls towards later rows.
        QWheelEvent event(at, at, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        // An event built by hand has no time of its own. The stamps lie a second apart, like the
        // waits below, so the notches do not look like one quick spin.
        event.setTimestamp(notch * 1000UL);
        QCoreApplication::sendEvent(&platform.display.window(), &event);
        pilot.wait(1s);
    }
    EXPECT_THAT(topRow(), testing::AllOf(testing::Ge(3), testing::Le(10)));
}

TEST_F(Table, OnlyAPullOfMoreThanSixtyReloads) {
    int reloads = 0;
    int shortPulls = 0;
    // The list lags behind the finger, so the pull is read from where the first row is left.
    for (int reach = 120; reach <= 150; reach += 2) {
        pilot.drag({160, 20}, {160, 20.0 + reach});
        // At rest the first row lies at 0, so its y is the length of the pull.
        const qreal pull = pilot.screen().texts.front().rect.y();
        EXPECT_THAT(log, IsEmpty()) << "The list has yet to spring back.";
        pilot.wait(2s);
        // A pull of exactly 60 does not count as a reload.
        EXPECT_EQ(takeLog().size(), pull > 60 ? 1 : 0) << pull;
        ++(pull > 60 ? reloads : shortPulls);
    }
    // The sweep must have met both sides of the limit, or the check in the loop would have proved
    // only half of the rule.
    EXPECT_GT(reloads, 0);
    EXPECT_GT(shortPulls, 0);
}

TEST_F(Table, NewRowCountRedrawsAndKeepsThePositionAsFarAsItCan) {
    table.scrollToRow(100);
    // Position 100 survives while a full screen of rows follows it. With 50 rows the last possible
    // top is 50 - 8 = 42, and 3 rows fit on the screen whole. Emptying the table loses the
    // position, so the 9 rows after it start at 0.
    for (const auto& [count, top] :
         {std::pair(5000, 100), {6000, 100}, {200, 100}, {50, 42}, {3, 0}, {0, -1}, {9, 0}}) {
        // One more space each round: a row left over from the round before lacks the longer
        // suffix, while topRow can still read its number.
        suffix += ' ';
        table.setRowCount(count);
        pilot.wait(1s);
        EXPECT_EQ(topRow(), top) << count;
        EXPECT_EQ(texts().size(), std::min(count, 8));
        EXPECT_THAT(texts(), testing::Each(Has(suffix)));
    }
}

TEST_F(Table, EveryRowIsDrawnAgainWhenItScrollsBackOnScreen) {
    for (const int count : {5000, 300}) { // At first, and once the rows are set anew.
        table.setRowCount(count);
        table.scrollToRow(100);
        pilot.wait(1s);
        // Changed while row 0 is out of sight, so a row that came back with its earlier text would
        // lack the new star.
        suffix += '*';
        table.scrollToRow(0);
        pilot.wait(1s);
        EXPECT_THAT(texts(), testing::Each(Has(suffix))) << count;
    }
}

TEST_F(Table, TappedRowLooksPressedAndItsHandlerMayEmptyOrRemoveTheTable) {
    // Leaves rows 0 and 1, so the tapped row 2 disappears while its own handler is running.
    onTap = [this] { table.setRowCount(2); };
    pilot.press({20, 150});
    // The texts start at x 100, so a point at 20 shows the bare colour of the row.
    EXPECT_EQ(colorAt({20, 150}), Qt::red);
    EXPECT_EQ(colorAt({20, 90}), Qt::blue);
    pilot.release({20, 150});
    onTap = [this] { table.remove(); };
    pilot.tapText("1");
    // The handle outlives the removed table, and setting a row count through it must not bring any
    // rows back.
    table.setRowCount(5);
    EXPECT_THAT(log, ElementsAre("2", "1"));
    EXPECT_THAT(texts(), IsEmpty());
}

} // namespace
} // namespace corvena
