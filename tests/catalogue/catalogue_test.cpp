/*
 * Exercises the SQLite catalogue in a temporary data directory. `store` parses JSON and replaces
 * the table of a named sync step; the tests read it back through the catalogue's queries, or raw
 * where the stored form matters. A replacement is written to a draft beside the file and then
 * takes its place, and the tests on disk order, concurrent reading and a killed process all rest
 * on that.
 */
#include "catalogue/catalogue.h"

#include "catalogue/database_file.h"
#include "catalogue/sync.h"
#include "database_dump.h"
#include "support/disk_calls.h"
#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <semaphore>
#include <thread>

namespace corvena {

// GoogleTest finds this through the namespace of its argument, so it has to stay outside the
// unnamed one.
void PrintTo(const CatalogueEntry& entry, std::ostream* out) {
    *out << (entry.id + ": " + entry.title).toStdString();
}

namespace {

// Takes plain and optional entries alike; an absent one is written as "-", so its place still
// shows.
template <class Entry>
QString titles(const std::vector<Entry>& entries) {
    QStringList list;
    for (const Entry& entry : entries)
        if constexpr (std::is_same_v<Entry, CatalogueEntry>)
            list.append(entry.title);
        else
            list.append(entry ? entry->title : "-");
    return list.join(u' ');
}

class CatalogueFile : public testing::Test {
protected:
    // The step must exist and the answer must parse, as neither is checked before use. A failed
    // `ASSERT_TRUE` leaves this helper but not the test that called it.
    void store(const char* step, const QByteArray& answer) const {
        ASSERT_TRUE(catalogue.replace(Sync::find(step)->table, parseRecords(answer).value()));
    }
    /// More titles than SQLite holds in memory, so that the file itself changes before the commit.
    [[nodiscard]] static std::vector<Record> manyTitles(QChar letter) {
        // 4000 titles of 1000 letters make about 4 MB, against a default page cache of about 2 MB.
        // All share id 1 and language 2, so `categoryTitle("1", 2)` tells one set from another by
        // its letter.
        return {4000, Record({1, 2, QString(1000, letter)})};
    }

    QTemporaryDir dataDir;
    // Members are built in the order of declaration: the directory must come before `files`, and
    // `files` before `catalogue`.
    const Files files{{}, dataDir.path()};
    const Catalogue catalogue{files};
    const QString path = dataDir.filePath("documents/kelmor.sqlite");
    const TableLayout& titleTable = Sync::find("updateMenu1")->table;
};

TEST_F(CatalogueFile, MissingFileOrTableReadsAsNoRowsAndReadingCreatesNothing) {
    // The first round has no file. The `store` at its end creates one with a single table, so the
    // second round meets a file that lacks the tables it asks for.
    for (const bool fileExists : {false, true}) {
        EXPECT_FALSE(catalogue.storedVersion() || catalogue.categoryTitle("1", 2) ||
                     catalogue.hasSubcategories("1"));
        EXPECT_THAT(catalogue.categories(2, 1), IsEmpty());
        EXPECT_THAT(catalogue.subcategories("1", 2, 1), IsEmpty());
        EXPECT_EQ(catalogue.exists(), fileExists);
        store("updateMenu2", "[]");
    }
}

TEST_F(CatalogueFile, ValuesKeepTheirTypesAndBadRecordsAreLeftOut) {
    // The first record with an id wins, so "taken" is dropped, as are ids that are no whole
    // number. "2.0" counts as 2. Plain columns hold text, even for the number 2.5, while the order
    // column becomes a number, or NULL for "last". `mid(1)` skips the declaration line.
    store("3updateMenu7",
          R"([[1, "it's \"ñ\"); DROP--", 2.5, 1, null, "10", 0, 0, 3], ["2.0", "b", "", "", "", "1.5"],
        [1, "taken"], ["x", "letters"], [3.5, "fraction"], [null, "none"], "no record", [4, "d", "", "", "", "last"]])");
    EXPECT_THAT(dumpTable(path, "categorias").mid(1),
                ElementsAre("1,'it's \"ñ\"); DROP--','2.5','1',NULL,10,'3'", "2,'b','','','',1.5,NULL",
                            "4,'d','','','',NULL,NULL"));
}

TEST_F(CatalogueFile, CategoriesAreFilteredByLanguageAndIslandAndOrderedByNumber) {
    // Order "9" must come before "10", which a comparison as text would reverse. The last value of
    // a record names the island, with 3 for both. Category 7 has no title in language 2 and is
    // left out, and title 99 has no category.
    store(
        "3updateMenu7",
        R"([[12,0,0,0,0,"10",0,0,3], ["5",0,0,0,0,"9",0,0,"1"], [6,0,0,0,0,2,0,0,2], [7,0,0,0,0,1,0,0,3]])");
    store(
        "updateMenu1",
        R"([["12",2,"Both"], [5,"2","Corvena"], [6,2,"Quilena"], [7,3,"Alt"], [7,3,"Neu"], [99,2,"Orphan"]])");
    EXPECT_THAT(catalogue.categories(2, island::corvena),
                ElementsAre(CatalogueEntry{"5", "Corvena"}, CatalogueEntry{"12", "Both"}));
    EXPECT_EQ(titles(catalogue.categories(2, island::quilena)), "Quilena Both");
    EXPECT_EQ(titles(catalogue.categories(2, island::both)), "Quilena Corvena Both");
    // Of two titles for the same category and language, the later one is returned.
    EXPECT_EQ(catalogue.categoryTitle("7", 3), "Neu");
    EXPECT_FALSE(catalogue.categoryTitle("7", 2));
}

TEST_F(CatalogueFile, CategoryWithoutATitleKeepsItsPlaceAsNone) {
    store("3updateMenu7",
          R"([[1,0,0,0,0,1,0,0,3], [2,0,0,0,0,2,0,0,3], [3,0,0,0,0,3,0,0,3], [4,0,0,0,0,4,0,0,3]])");
    // A null title leaves an empty place in the list, while an empty text is a title like any
    // other.
    store("updateMenu1", R"([[1,2,"First"], [2,2,null], [3,2,""], [4,2,"Fourth"]])");
    EXPECT_THAT(catalogue.categories(2, island::both),
                ElementsAre(CatalogueEntry{"1", "First"}, std::nullopt, CatalogueEntry{"3", ""},
                            CatalogueEntry{"4", "Fourth"}));
}

TEST_F(CatalogueFile, TextsAreStoredAsSentAndFitForScreenWhenRead) {
    // The title holds a direction override, a bell and a zero character. All must be stored
    // unchanged, including the "end" after the zero.
    const QString title = QString("Ca\u202efé\u0007 ") + QString(400, u'x') + QChar(0) + "end";
    store("3updateMenu7", "[[1,0,0,0,0,1,0,0,3]]");
    store("3updateMenu3", "[[5,1,0,0,0,1,0,0,3]]");
    for (const auto& [step, id] : {std::pair("updateMenu1", 1), std::pair("updateMenu2", 5)})
        ASSERT_TRUE(catalogue.replace(Sync::find(step)->table, {Record({id, 2, title})}));
    for (const char* table : {"categorias_textos", "subcategorias_textos"}) {
        SQLite::Database database(path.toStdString());
        SQLite::Statement stored(database, std::string("SELECT * FROM ") + table);
        ASSERT_TRUE(stored.executeStep());
        EXPECT_EQ(QString::fromStdString(stored.getColumn(3).getString()), title) << table;
    }
    // The control characters are gone and the length is 300: five for "Café ", 294 letters and the
    // ellipsis.
    const QString shown = "Café " + QString(294, u'x') + u'\u2026';
    EXPECT_THAT(catalogue.categories(2, island::both), ElementsAre(CatalogueEntry{"1", shown}));
    EXPECT_EQ(catalogue.categoryTitle("1", 2), shown);
    EXPECT_THAT(catalogue.subcategories("1", 2, island::both), ElementsAre(CatalogueEntry{"5", shown}));
}

TEST_F(CatalogueFile, SubcategoriesGoByOrderExceptThoseOfTwoCategoriesOnOneIsland) {
    store("updateMenu2", R"([[1,2,"Zoo"], [2,2,"Bar"], [3,2,"Inn"], [4,2,null], [5,3,"Nur deutsch"]])");
    // By order the rows run 1, 3, 2, that is Zoo, Inn, Bar. Categories 8 and 24 on a single island
    // go by title instead, so 8 on island 1 gives "Bar Zoo", but for both islands it is back to
    // "Zoo Inn Bar". Row 4 has a null title and row 5 has none in language 2, so neither is
    // listed.
    const std::tuple<QString, int, QString> cases[] = {{"7", 1, "Zoo Bar"},
                                                       {"7", 2, "Zoo Inn"},
                                                       {"8", 1, "Bar Zoo"},
                                                       {"24", 2, "Inn Zoo"},
                                                       {"8", 3, "Zoo Inn Bar"}};
    for (const auto& [category, provincia, listed] : cases) {
        store("3updateMenu3", QString("[[1,%1,0,0,0,1,0,0,3], [2,%1,0,0,0,10,0,0,1], [3,%1,0,0,0,9,0,0,2],"
                                      " [4,%1,0,0,0,2,0,0,3], [5,%1,0,0,0,3,0,0,3]]")
                                  .arg(category)
                                  .toUtf8());
        EXPECT_EQ(titles(catalogue.subcategories(category, 2, provincia)), listed);
        EXPECT_TRUE(catalogue.hasSubcategories(category));
        EXPECT_FALSE(catalogue.hasSubcategories("9"));
    }
}

TEST_F(CatalogueFile, CorruptFileHasNoVersionAndIsStartedAfresh) {
    // Offset 0 destroys the file's header. The other lies 40 pages of 4096 bytes in, where the
    // header is still intact, so the damage does not show from opening the file alone.
    for (const qint64 damagedAt : {0, 40 * 4096}) {
        store("updateDBversionID", "[[42]]");
        catalogue.replace(titleTable, manyTitles(u'a'));
        ASSERT_EQ(catalogue.storedVersion(), 42);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(damagedAt) &&
                    file.write(QByteArray(8192, 'x')) > 0);
        file.close();

        EXPECT_FALSE(catalogue.storedVersion());
        store("updateMenu1", R"([[1,2,"Fresh"]])");
        EXPECT_EQ(catalogue.categoryTitle("1", 2), "Fresh");
        // The version must not come back with the fresh file, since the other tables are gone.
        EXPECT_FALSE(catalogue.storedVersion());
    }
}

TEST_F(CatalogueFile, NewTablesAreOnTheDiskBeforeTheyTakeTheFilesPlace) {
    for (const char* step : {"updateMenu1", "updateDBversionID"}) {
        SCOPED_TRACE(step);
        const DiskCalls calls;
        store(step, "[[1, 2, 3]]");
        EXPECT_TRUE(calls.placedDurably(path, path + draftSuffix));
    }
    // Both are readable at the end, so replacing one table carried the other over into the new
    // file.
    EXPECT_EQ(catalogue.storedVersion(), 1);
    EXPECT_EQ(catalogue.categoryTitle("1", 2), "3");
}

TEST_F(CatalogueFile, ReadersSeeTheOldTableWholeWhileANewOneIsWritten) {
    store("updateDBversionID", "[[42]]");
    ASSERT_TRUE(catalogue.replace(titleTable, manyTitles(u'a')));
    const auto before = catalogue.categoryTitle("1", 2);
    ASSERT_TRUE(before);
    // The writer stops inside its progress callback at record 3900 of 4000 until the reads below
    // are done. The time limits keep either side from waiting forever if the other never gets
    // there.
    std::binary_semaphore halfWritten{0};
    std::binary_semaphore read{0};
    std::thread writer([&] {
        catalogue.replace(titleTable, manyTitles(u'b'), [&](int number) {
            if (number == 3900) {
                halfWritten.release();
                (void)read.try_acquire_for(20s);
            }
        });
    });
    const bool paused = halfWritten.try_acquire_for(20s);
    // This must not be an ASSERT: returning while `writer` is still joinable would terminate the
    // whole program.
    EXPECT_TRUE(paused);
    EXPECT_EQ(catalogue.categoryTitle("1", 2), before);
    EXPECT_EQ(catalogue.storedVersion(), 42);
    read.release();
    writer.join();
    EXPECT_NE(catalogue.categoryTitle("1", 2), before);
}

using CatalogueDeathTest = CatalogueFile;

TEST_F(CatalogueDeathTest, KillInTheMiddleOfATableLeavesItAsItWas) {
    store("updateDBversionID", "[[42]]");
    catalogue.replace(titleTable, manyTitles(u'a'));
    const QStringList before = dumpTable(path, titleTable.name);
    // The 4000 rows and the declaration line.
    ASSERT_EQ(before.size(), 4001);

    const auto dieLate = [](int number) {
        if (number == 3900)
            std::raise(SIGKILL);
    };
    // The replacement runs in a child process, so the kill spares the test itself, but the draft
    // it leaves is on the shared disk. The next successful `store` has to clear it away.
    EXPECT_EXIT(catalogue.replace(titleTable, manyTitles(u'b'), dieLate), testing::KilledBySignal(SIGKILL),
                "");
    EXPECT_TRUE(QFile::exists(path + draftSuffix));
    EXPECT_EQ(catalogue.storedVersion(), 42);
    // A plain comparison keeps a failure from printing thousands of long lines.
    EXPECT_TRUE(dumpTable(path, titleTable.name) == before);
    store("updateMenu2", "[]");
    EXPECT_FALSE(QFile::exists(path + draftSuffix));
}

} // namespace
} // namespace corvena
