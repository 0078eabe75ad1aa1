#include "support/bare_platform.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

namespace corvena {
namespace {

/// Rows of 60 units, eight to a screen, each showing its number.
class Table : public BarePlatform {
protected:
    Table() { table.setRowCount(5000); }

    [[nodiscard]] int topRow() const {
        const auto rows = pilot.screen().texts;
        return rows.empty() ? -1 : std::ranges::min(rows, {}, [](const Sighting& row) {
                                       return row.rect.y();
                                   }).what.toInt();
    }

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
                                     log.append(QString::number(index));
                                     callIfSet(onTap);
                                 },
                             .onPull = logs("pull")});
};

TEST_F(Table, FiveThousandRowsHoldOnlyAScreenfulOfItems) {
    const int screenful = pilot.screen().itemCount;
    EXPECT_EQ(texts().size(), 8);
    EXPECT_LT(screenful, 100);
    for (const int row : {2500, 4999}) {
        table.scrollToRow(row);
        pilot.settle();
        EXPECT_THAT(texts(), Contains(QString::number(row)));
        EXPECT_LT(pilot.screen().itemCount, screenful * 3 / 2);
    }
    EXPECT_EQ(topRow(), 4992);
}

TEST_F(Table, DragStaysFlickGlidesOnAndNeitherIsATap) {
    pilot.drag({160, 400}, {160, 70});
    pilot.wait(3s);
    EXPECT_EQ(topRow(), 5);
    pilot.flick({160, 400}, {160, 70});
    const int atRelease = topRow();
    pilot.wait(3s);
    EXPECT_GT(topRow(), atRelease + 3);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Table, RowIsTappedOnlyByAPressThatStaysWithinTheDragDistance) {
    const QPointF onRow2(160, 150);
    touchAlong({onRow2, onRow2 + QPointF(dragDistance() + 1, 0)});
    EXPECT_THAT(takeLog(), IsEmpty());
    touchAlong({onRow2, onRow2 + QPointF(dragDistance() - 1, 0)});
    EXPECT_THAT(takeLog(), ElementsAre("2"));
}

TEST_F(Table, OneNotchOfTheWheelMovesAboutARow) {
    const QPointF at = platform.display.toWindow({160, 240});
    for (int notch = 1; notch <= 5; ++notch) {
        QWheelEvent event(at, at, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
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
        const qreal pull = pilot.screen().texts.front().rect.y();
        EXPECT_THAT(log, IsEmpty()) << "The list has yet to spring back.";
        pilot.wait(2s);
        EXPECT_EQ(takeLog().size(), pull > 60 ? 1 : 0) << pull;
        ++(pull > 60 ? reloads : shortPulls);
    }
    EXPECT_GT(reloads, 0);
    EXPECT_GT(shortPulls, 0);
}

TEST_F(Table, NewRowCountRedrawsAndKeepsThePositionAsFarAsItCan) {
    table.scrollToRow(100);
    for (const auto& [count, top] :
         {std::pair(5000, 100), {6000, 100}, {200, 100}, {50, 42}, {3, 0}, {0, -1}, {9, 0}}) {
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
        suffix += '*';
        table.scrollToRow(0);
        pilot.wait(1s);
        EXPECT_THAT(texts(), testing::Each(Has(suffix))) << count;
    }
}

TEST_F(Table, TappedRowLooksPressedAndItsHandlerMayEmptyOrRemoveTheTable) {
    onTap = [this] { table.setRowCount(2); };
    pilot.press({20, 150});
    EXPECT_EQ(colorAt({20, 150}), Qt::red);
    EXPECT_EQ(colorAt({20, 90}), Qt::blue);
    pilot.release({20, 150});
    onTap = [this] { table.remove(); };
    pilot.tapText("1");
    table.setRowCount(5);
    EXPECT_THAT(log, ElementsAre("2", "1"));
    EXPECT_THAT(texts(), IsEmpty());
}

} // namespace
} // namespace corvena
