/*
 * Runs every benchmark in a fixed order and prints a table with a row for each figure: measured
 * value, baseline, their ratio and whether the target was met.
 */
#include "drive/pilot.h"
#include "figures.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) {
    using namespace corvena::bench;
    // Comes before the application object, since Qt chooses its platform plugin while that is
    // constructed.
    corvena::prepareOffscreenProcess();
    const QGuiApplication qt(argc, argv);

    const auto row = [](const QString& what, const QString& measured, const QString& baseline,
                        const QString& ratio, const QString& target) {
        // A negative width pads on the right and a positive one on the left; longer texts are not
        // cut.
        const QString line = QString("%1 %2   %3 %4   %5")
                                 .arg(what, -42)
                                 .arg(measured, 12)
                                 .arg(baseline, -38)
                                 .arg(ratio, 5)
                                 .arg(target);
        // `std::endl` flushes, so rows show up while later benchmarks still run.
        std::cout << line.toStdString() << std::endl;
    };
    row("offscreen, software renderer", "measured", "baseline", "ratio", "target");
    for (const auto measure :
         {measureLaunch, measureStoring, measureListing, measurePictures, measureLibraryPace, measureTours,
          measureCaptions, measureDownloads, measureDiskHolds})
        for (const Figure& figure : measure()) {
            const auto amount = [&](double value) {
                return QString::number(value, 'f', 1) + u' ' + figure.unit;
            };
            row(figure.what, amount(figure.measured), amount(figure.baseline) + ", " + figure.baselineIs,
                QString::number(figure.measured / figure.baseline, 'f', 2),
                figure.target + (figure.met ? ": met" : ": MISSED"));
        }
    // A missed target shows only in its row and does not change the exit code.
    return 0;
}
