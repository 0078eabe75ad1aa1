/*
 * Checks the plain rules of the core, from screen sizes and distances to the reading of records,
 * versions and settings. Most tests hold a table of inputs beside the results they must give and
 * run it through one rule, so that a new case is a new row. The number texts share one table
 * between two tests, which run it under different C locales. Version texts are also handed to an
 * in-memory SQLite database, whose verdict must agree with the table's.
 */
#include "core/gps1.h"
#include "core/record.h"
#include "core/screen_shape.h"
#include "core/settings.h"
#include "core/text_rules.h"
#include "core/version_answer.h"
#include "support/printers.h"

#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <clocale>
#include <limits>

namespace corvena {
namespace {

// The model's name goes before the shape: an iPhone of 1000 x 2200 stays 568 high, while a Phone
// with a ratio just above 2 gets 640. "my iPad" counts as no iPad, so the name has to begin with
// it. For a Phone, 1720 / 1000 = 1.72 still gives 512 and 1.721 gives 570, but a ratio of exactly
// 2 belongs to neither neighbour and falls back to 512.
TEST(ContentSize, FirstMatchingCaseWinsAndTheBoundsAreStrict) {
    const std::tuple<QString, QSize, QSize> cases[] = {
        {"iPad Air", {1536, 2048}, {384, 512}}, {"iPhone", {640, 961}, {320, 568}},
        {"iPod", {640, 960}, {320, 480}},       {"iPhone", {1000, 2200}, {320, 568}},
        {"Phone", {1000, 1720}, {320, 512}},    {"Phone", {1000, 1721}, {320, 570}},
        {"Phone", {1000, 1999}, {320, 570}},    {"Phone", {1000, 2000}, {320, 512}},
        {"Phone", {1000, 2001}, {320, 640}},    {"my iPad", {1536, 2048}, {320, 512}}};
    for (const auto& [model, pixels, content] : cases)
        EXPECT_EQ(contentSize(model, pixels), content) << model.toStdString() << ' ' << pixels.height();
}

// A hundredth of a degree is 1111.95 m along a meridian but half of that along the 60th parallel.
// The pair at 179.5 and -179.5 is one degree apart across the date line, not 359. The last pair
// are antipodes, half a circumference apart: pi times a radius of 6,371,000 m.
TEST(Distance, FollowsTheGreatCircle) {
    const std::tuple<Position, Position, double> cases[] = {{{35, -20}, {35, -20}, 0},
                                                            {{35, -20}, {35.01, -20}, 1111.95},
                                                            {{60, 0}, {60, 0.01}, 555.97},
                                                            {{0, 179.5}, {0, -179.5}, 111'194.93},
                                                            {{35.03, -19.96}, {36.2, -18.4}, 191'857.30},
                                                            {{35, -20}, {-35, 160}, 20'015'086.8}};
    for (const auto& [from, to, metres] : cases) {
        EXPECT_NEAR(sphericalDistanceBetween(from, to), metres, 0.25);
        EXPECT_NEAR(sphericalDistanceBetween(to, from), metres, 0.25);
    }
}

// Lists drop zeros after the decimal mark and the chooser keeps two places, so 2500 m is "2,5 km"
// in one and "2,50 km" in the other. Metres are rounded to whole ones first: 504.5 becomes 505 and
// then 0.51, though 0.5045 rounded at once would give 0.50.
void expectNumberTexts() {
    const std::tuple<double, int, QString, QString> cases[] = {
        {12'346, language::english, "12.35 km", "at 12.35 km"},
        {12'346, language::german, "12,35 km", "bei 12,35 km"},
        {2500, language::spanish, "2,5 km", "a 2,50 km"},
        {2000, language::italian, "2 km", "a 2,00 km"},
        {4.4, language::english, "0 km", "at 0.00 km"},
        {506, language::english, "0.51 km", "at 0.51 km"},
        {504.5, language::english, "0.51 km", "at 0.51 km"},
        {504.4, language::english, "0.5 km", "at 0.50 km"},
        {99'996, language::english, "100 km", "at 100.00 km"}};
    for (const auto& [metres, langID, inList, inChooser] : cases) {
        EXPECT_EQ(distanceText(listKilometres(metres), langID), inList);
        EXPECT_EQ(convertDistance(metres, langID), inChooser);
    }
    // An unknown distance has the same English words in German too.
    EXPECT_EQ(convertDistance(std::nullopt, language::german), "unknown distance");
    // Reading needs the point as much as writing does: under a comma locale, a parser that follows
    // the C locale would stop after the 1.
    EXPECT_EQ(numberOf("1.5"), 1.5);

    // The longitude has more digits than the text keeps: 14 significant ones are left, so it ends
    // in 9012.
    const PositionText place = positionText({35.1, -19.123456789012345});
    EXPECT_EQ(directionsLink("https://m/", PositionText{"35.0310", "-0.5000"}, place),
              "https://m/maps/dir/35.0310,+-0.5000+++++++++++++++++++++/35.1,-19.123456789012");
    // Without a starting point its place in the path stays empty, but the slash after it remains,
    // so that the target is not taken for the start.
    EXPECT_EQ(directionsLink("https://m/", std::nullopt, place), "https://m/maps/dir//35.1,-19.123456789012");
}

TEST(NumberTexts, FollowTheAppsLanguage) {
    expectNumberTexts();
}

TEST(NumberTexts, IgnoreAGermanSystem) {
    const QTemporaryDir locales;
    // The German locale is built into a temporary folder, so the system needs the localedef tool
    // and its sources but no installed German locale.
    ASSERT_EQ(QProcess::execute("localedef", {"-i", "de_DE", "-f", "ISO-8859-1", locales.filePath("de_DE")}),
              0);
    // The C library looks for locales in this folder, so the variable has to be set before
    // setlocale is called.
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    // The former name is copied into a string because a later setlocale may overwrite the buffer
    // it came in. The guard is declared after the folder and so runs before the folder is deleted,
    // also when an assertion ends the test early.
    const auto restore = qScopeGuard([before = std::string(std::setlocale(LC_NUMERIC, nullptr))] {
        qunsetenv("LOCPATH");
        std::setlocale(LC_NUMERIC, before.c_str());
    });
    std::setlocale(LC_NUMERIC, "de_DE");
    // A setlocale that fails changes nothing and throws nothing. Without this check the table
    // would then pass without having met a decimal comma.
    ASSERT_EQ(std::to_string(1.5), "1,500000");
    expectNumberTexts();
}

// Lengths are in UTF-8 bytes, where ñ takes two. Three of them make 6, which is not longer than 6,
// so they stay. In "abcñefg" the fourth byte is the first half of ñ, so the cut moves back to
// "abc".
TEST(Cuts, CountBytesButNeverSplitACharacter) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},         {"abcdef", "abcdef"}, {"abcdefg", "abcd.."}, {"ñññ", "ñññ"},
        {"ñññx", "ññ.."}, {"abcñefg", "abc.."}, {"a😀bcdef", "a.."}};
    for (const auto& [text, cut] : cases)
        EXPECT_EQ(shortened(text, {.longerThan = 6, .keep = 4, .ending = ".."}), cut);
}

TEST(Records, ValuesMayComeAsNumbersOrTexts) {
    // The outer 7, null and object are no arrays and are passed over, which leaves one record of
    // eleven values.
    const auto records = parseRecords(
        R"([7, null, {"1": 2}, [3, "3", 2.50, 12345678901234567, 0, "x", "", "inf", null, true, []]])");
    ASSERT_EQ(records.value().size(), 1U);
    const std::pair<std::optional<QString>, std::optional<double>> byPosition[] = {
        {"3", 3}, {"3", 3},  {"2.5", 2.5}, {"12345678901234567", 12345678901234567.0},
        {"0", 0}, {"x", {}}, {"", {}},     {"inf", {}},
        {},       {},        {},           {}};
    // Positions count from 1. The table has a twelfth row, one past the end of the record, which
    // must give neither a text nor a number, just as null, true and a nested array do.
    for (int position = 1; const auto& [text, number] : byPosition) {
        EXPECT_EQ(records->front().text(position), text) << position;
        EXPECT_EQ(records->front().number(position), number) << position;
        ++position;
    }
}

TEST(Records, AnEmptyArrayIsNoRecord) {
    EXPECT_THAT(parseRecords("[[],[],[]]").value(), IsEmpty());
    EXPECT_EQ(parseRecords(R"([[], ["a"], []])").value().size(), 1U);
}

// Control characters go, except tab and line breaks, and so do marks that turn the direction of
// text, while the joiner U+200D stays. What is left is cut to 300 units in lines and 20,000 in a
// field, the ellipsis included. Removal comes first: 400 control characters before "kept" use up
// none of the room.
TEST(Records, TextsComeAsSentAndAreFitForTheBoxThatShowsThem) {
    // As the one field of an answer's one record.
    const auto recordOf = [](const QString& sent) {
        // Writing the text through QJsonDocument escapes quotes and control characters, so the
        // parser meets valid JSON. The record is returned by value, since the parsed list ends
        // with this statement.
        return parseRecords(QJsonDocument(QJsonArray{QJsonArray{sent}}).toJson()).value().front();
    };
    const QString lizard = "\U0001F98E";
    const QString hours = "Mon-Fri 9:00-13:00 and 16:00-20:30. " + QString(405, u'h');
    const QString cut = QString(u'\u2026');
    const std::tuple<QString, QString, QString> cases[] = {
        {"a\tb\r\nc\nd", "a\tb\r\nc\nd", "a\tb\r\nc\nd"},
        {QString("a") + QChar(0) + "b\x1b[31m\x7f\u0085c", "ab[31mc", "ab[31mc"},
        {"\u202egnp.exe\u202c \u2066x\u2069 \u200dok", "gnp.exe x \u200dok", "gnp.exe x \u200dok"},
        {QString(300, u'n'), QString(300, u'n'), QString(300, u'n')},
        {QString(299, u'n') + lizard + "cut", QString(299, u'n') + cut, QString(299, u'n') + lizard + "cut"},
        {QString(400, u'\x01') + "kept", "kept", "kept"},
        {hours, hours.first(299) + cut, hours},
        {QString(20'001, u'p'), QString(299, u'p') + cut, QString(19'999, u'p') + cut}};
    for (const auto& [sent, inLines, inField] : cases) {
        // One case is 20,001 characters long, so the trace shows the beginning alone.
        SCOPED_TRACE(sent.left(40).toStdString());
        const Record record = recordOf(sent);
        EXPECT_EQ(record.exact(1), sent);
        EXPECT_EQ(record.text(1), inLines);
        EXPECT_EQ(record.text(1, TextBox::Field), inField);
    }
    // An address is whole or none.
    const QString link = "https://guide.example/map?" + QString("q=x&").repeated(700);
    EXPECT_EQ(recordOf(link).link(1), link);
    const QString longest = "http://" + QString(server_text::linkLength - 7, u'a');
    EXPECT_EQ(recordOf(longest).link(1), longest);
    EXPECT_EQ(recordOf(longest + "a").link(1), "");
}

// White space around the number is ignored. What is negative, fractional or no number counts as 0,
// and a huge count is held at 100.
TEST(Records, PhotoCountIsASmallWholeNumber) {
    const std::pair<QByteArray, int> cases[] = {{"3", 3},   {" 4\r\n", 4}, {"", 0},    {"-1", 0},
                                                {"2.5", 0}, {"nan", 0},    {"<p>", 0}, {"1e30", 100}};
    for (const auto& [body, count] : cases)
        EXPECT_EQ(readPhotoCount(body), count) << body.toStdString();
}

// A text is a key if it stands for a whole number in the 64-bit range, so "1e1" is 10 and "7.5" is
// none. The lowest integer passes in plain digits but not with ".0", which makes it a real number
// at the edge of the range.
TEST(Versions, TextIsReadAsTheCatalogueKeyReadsIt) {
    const std::pair<QString, std::optional<qint64>> cases[] = {
        {"7", 7},
        {"7.0", 7},
        {" 7", 7},
        {"+7", 7},
        {"1e1", 10},
        {"\t7\n", 7},
        {"-0", 0},
        {"7.", 7},
        {".7E1", 7},
        {"70e-1", 7},
        {"007", 7},
        {"9223372036854775807", 9223372036854775807},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"7.5", {}},
        {"abc", {}},
        {"0x7", {}},
        {"", {}},
        {" ", {}},
        {".", {}},
        {"7e", {}},
        {"e7", {}},
        {"+-7", {}},
        {"7x", {}},
        {"1e-1", {}},
        {"1e20", {}},
        {"1e400", {}},
        {"1e-400", 0},
        {"-0.0001e-400", 0},
        {"7.000000000000000000000000000001", 7},
        {"inf", {}},
        {"9223372036854775808", {}},
        {"9.2233720368547758e18", {}},
        {"-9223372036854775808.0", {}},
        {"-9223372036854775807.0", {}},
        {"\u00a07", {}},
    };
    // Each case is put to SQLite itself, so that the rule cannot drift from the key that stores versions.
    SQLite::Database database(":memory:", SQLite::OPEN_READWRITE);
    // An INTEGER PRIMARY KEY takes nothing but integers: SQLite converts a text that stands for
    // one and refuses others with SQLITE_MISMATCH.
    database.exec("CREATE TABLE version (id INTEGER PRIMARY KEY)");
    SQLite::Statement insert(database, "INSERT INTO version VALUES (?) RETURNING id");
    for (const auto& [text, key] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(integerKeyOf(text), key);
        // A statement must be reset before it is bound again. After a refused insert the reset
        // repeats that error as its result, which the try form returns instead of throwing.
        insert.tryReset();
        insert.bind(1, text.toStdString());
        std::optional<qint64> stored;
        if (const int result = insert.tryExecuteStep(); result == SQLITE_ROW)
            stored = insert.getColumn(0).getInt64();
        else
            EXPECT_EQ(result, SQLITE_MISMATCH);
        EXPECT_EQ(stored, key);
        // Several cases lead to the same key, such as "7" and "7.0". A row left behind would turn
        // the next one into a conflict of keys.
        database.exec("DELETE FROM version");
    }
}

// The first element decides: if it is an array there is a record, even an empty one, and [5, [2]]
// has none. A record without a usable number still counts as an answer, but with no version. The
// 17-digit version must not pass through a double, which would make its last digit an 8.
TEST(Versions, OnlyAnAnswerWithoutARecordIsNoAnswer) {
    const std::tuple<QByteArray, bool, std::optional<qint64>> cases[] = {
        {"[[7]]", true, 7},
        {R"([["7.0"], [8]])", true, 7},
        {"[[12345678901234567]]", true, 12345678901234567},
        {"[[1e1]]", true, 10},
        {R"([["abc"]])", true, {}},
        {"[[]]", true, {}},
        {"[[null]]", true, {}},
        {"[[7.5]]", true, {}},
        {"[[1e30]]", true, {}},
        {"[[true]]", true, {}},
        {"[5, [2]]", false, {}},
        {R"({"1": 8})", false, {}},
        {"[]", false, {}},
        {"<html>", false, {}},
    };
    for (const auto& [body, hasRecord, version] : cases) {
        SCOPED_TRACE(body.toStdString());
        const VersionAnswer answer = readVersionAnswer(body);
        EXPECT_EQ(answer.hasRecord, hasRecord);
        EXPECT_EQ(answer.version, version);
    }
}

// Addresses gain a closing slash if they lack one, and {publisher} stands for the publisher's
// address with that slash. An empty probe counts as unset and is made from the publisher's host
// and port, with 443 for https.
TEST(BuildSettings, EnvironmentOverridesThemAndTheRestFollowThePublisher) {
    QProcessEnvironment environment;
    environment.insert("CORVENA_PUBLISHER", "https://host.test");
    environment.insert("CORVENA_MAP_SERVICE", "http://127.0.0.1:8/m");
    environment.insert("CORVENA_WEATHER_API", "{publisher}weather");
    environment.insert("CORVENA_PROBE", "");
    const Settings settings = Settings::from(environment);
    EXPECT_EQ(settings.publisher, "https://host.test/");
    EXPECT_EQ(settings.mapService, "http://127.0.0.1:8/m/");
    EXPECT_EQ(settings.weatherApi, "https://host.test/weather/");
    EXPECT_EQ(settings.probe, "host.test:443");

    environment.insert("CORVENA_PUBLISHER", "http://[::1]:81/");
    EXPECT_EQ(Settings::from(environment).probe, "[::1]:81");
    environment.insert("CORVENA_PROBE", "elsewhere.test");
    EXPECT_EQ(Settings::from(environment).probe, "elsewhere.test");
}

} // namespace
} // namespace corvena
