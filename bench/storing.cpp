/*
 * Times the storing of the same large answer in two ways, through the catalogue and through plain
 * JSON parsing with SQLite inserts, and judges the first by the second. Both benchmarks register
 * themselves before `main`; `measureStoring` runs them and looks their times up by function name,
 * so renaming either function means changing its lookup too.
 */
#include "catalogue/catalogue.h"
#include "catalogue/sync.h"
#include "figures.h"
#include "rig.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <map>

namespace corvena::bench {
namespace {

void bareParsingAndInserts(benchmark::State& state) {
    const QTemporaryDir folder;
    while (state.KeepRunning()) {
        // Opened anew in each round, so opening and closing the file count towards the time.
        SQLite::Database database(folder.filePath("bare.sqlite").toStdString(),
                                  SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Transaction transaction(database);
        database.exec("DROP TABLE IF EXISTS t; CREATE TABLE t (id INTEGER PRIMARY KEY, a, b, c)");
        SQLite::Statement insert(database, "INSERT INTO t VALUES (NULL, ?, ?, ?)");
        for (const QJsonValue record : QJsonDocument::fromJson(largeCatalogueAnswer()).array()) {
            // SQLite numbers its parameters from 1, the JSON array its fields from 0.
            for (int field = 0; field < 3; ++field)
                insert.bind(field + 1, record[field].toString().toStdString());
            insert.exec();
            // A statement that has run must be reset before it can be bound again.
            insert.reset();
        }
        transaction.commit();
    }
}

void syncStep(benchmark::State& state) {
    const QTemporaryDir folder;
    const Files files({}, folder.path());
    while (state.KeepRunning())
        if (!Catalogue(files).replace(Sync::find("updateMenu2")->table,
                                      parseRecords(largeCatalogueAnswer()).value()))
            state.SkipWithError("the table was not stored");
}

BENCHMARK(bareParsingAndInserts)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(syncStep)->Unit(benchmark::kMillisecond)->MinTime(1);

struct Collector : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    // A failed run is left out, so that looking it up with `at` throws instead of giving a
    // misleading figure.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    // Real time per iteration by function name, in the milliseconds both benchmarks ask for.
    std::map<std::string, double> times;
};

} // namespace

Figures measureStoring() {
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const double stored = collector.times.at("syncStep");
    const double bare = collector.times.at("bareParsingAndInserts");
    return {{"storing a sync of 20,000 records", "ms", stored, bare, "bare parsing and inserts",
             "at most 2 times", stored <= 2 * bare}};
}

} // namespace corvena::bench
