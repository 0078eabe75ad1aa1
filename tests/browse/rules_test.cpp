/*
 * Checks the functions that turn the server's records into texts, numbers and choices, from
 * contact lines and opening hours to adverts, weather and grid icons. Most tests walk a table of
 * inputs and expected results, so a new rule is usually one more row. Literal JSON or a record
 * goes straight into the function under test, and the tests share no state and need no particular
 * order.
 */
#include "browse/detail/contact_rules.h"
#include "browse/main_menu/adverts.h"
#include "browse/main_menu/category_grid.h"
#include "browse/main_menu/weather_block.h"
#include "browse/promotion_counts.h"
#include "browse/promotion_list.h"
#include "support/printers.h"

namespace corvena {
namespace {

// Stands for a value the server left null, which the rules treat differently from an empty text.
constexpr std::nullopt_t missing = std::nullopt;

TEST(ContactRules, PhoneLinesAndCallNumberFollowTheLengthsOfBothPhones) {
    // Six characters are enough for a number to be shown or called, five are not. A missing first
    // phone is not the same as a short one: with "654321" as the second, "123" still gives a line
    // while `missing` gives none, yet both call 654321. Blanks become hyphens in the number to
    // call.
    const struct {
        std::optional<QString> phone;
        QString second, lines, call;
    } cases[] = {
        {"555 010 104", "555 010 105", "\ntel: 555 010 104\n 555 010 105\n", "555-010-104"},
        {"555 010 104", "", "\ntel:555-010-104\n ", "555-010-104"},
        {"123", "555 010 105", "\ntel: 555 010 105\n ", "555-010-105"},
        {missing, "555 010 105", "\ntel: 555 010 105\n ", "555-010-105"},
        {"123456", "654321", "\ntel:123456\n ", "123456"},
        {"123", "654321", "\ntel:654321\n ", "654321"},
        {missing, "654321", " ", "654321"},
        {"12345", "54321", " ", ""},
    };
    for (const auto& [phone, second, lines, call] : cases) {
        // Address, mobiles and fax stay unset, so just the fixed blanks and line breaks around the
        // phone lines remain of the text.
        const BusinessRecord business{.phone = phone, .secondPhone = second};
        EXPECT_EQ(createDetailText(business, {}), "\n " + lines + " \n");
        EXPECT_EQ(telNumber(business), call);
    }
}

TEST(ContactRules, TextHoldsAddressMobilesFaxAndFurtherAddresses) {
    // The missing third mobile adds nothing. An address without its first part keeps the blank
    // before "Faro". The fourth value is printed as a fax for the second address, whose third
    // value is empty, while the "123" of the first address does not appear.
    const BusinessRecord business{
        .street = "Mayor 1", .town = "Puerto", .fax = "555 999", .mobiles = {"600 1", "600 2", missing}};
    const std::vector<AddressRecord> addresses{{"Sol 5", "Bahía", "555 111", "123"},
                                               {missing, "Faro", "", "555 222"}};
    EXPECT_EQ(createDetailText(business, addresses),
              "\n\nMayor 1, Puerto\n      600 1\n  600 2 fax: 555 999\n\n"
              "Sol 5 Bahía\ntel: 555 111\n"
              " Faro\nfax: 555 222\n");
}

TEST(ContactRules, OpeningHours) {
    // A dash is a value that shows nothing, so two dashes give empty texts and two missing values
    // give question marks. Without summer hours the winter ones fill the first text as well.
    // "Consultar" is translated in the second text but stays as sent in the first.
    const struct {
        std::optional<QString> summer, winter;
        OpeningHours expected;
    } cases[] = {
        {"9 to 21", "10 to 18", {"9 to 21", "10 to 18"}},
        {"9 to 21", missing, {"9 to 21", ""}},
        {missing, "10 to 18", {"10 to 18", "10 to 18"}},
        {"-", "Consultar", {"Consultar", "Überprüfen Sie die Zeitpläne"}},
        {missing, missing, {"?", "?"}},
        {"-", "-", {"", ""}},
    };
    for (const auto& [summer, winter, expected] : cases)
        EXPECT_EQ(openingHours({.summerHours = summer, .winterHours = winter}, language::german), expected)
            << expected.hours1.toStdString();
}

TEST(ContactRules, AddressesFromTheServerCannotAddFields) {
    EXPECT_EQ(mailtoAddress("o'neil+bar@isla.example"), "mailto:o'neil+bar@isla.example");
    // Left as they are, the question mark would begin header fields and the comma would add a
    // recipient. They become %3F and %2C, while the at sign stays.
    EXPECT_EQ(mailtoAddress("a@b.example?bcc=c@d,e"), "mailto:a@b.example%3Fbcc%3Dc@d%2Ce");
    EXPECT_EQ(telAddress("+34-(555)-010.104"), "tel:+34-(555)-010.104");
    EXPECT_EQ(telAddress("555;ext=1#"), "tel:555%3Bext%3D1%23");
}

TEST(BusinessRecords, PromotionFallsBackToWhiteOnNavyAtSizeTwenty) {
    // The null among the three numbers of the title colour discards the other two, so the whole
    // colour falls back to white.
    const auto bare = readPromotion(R"([["Title", null, 1, 2, "Text"]])");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->tituloColor, QColor(Qt::white));
    EXPECT_EQ(bare->fondo1, QColor(0, 33, 73));
    EXPECT_EQ(bare->texto1FS, 20);

    // Numbers may come as texts and are held in range: 1e99 becomes 255 in the colour, "50" is a
    // percentage that gives an alpha of 0.5, and a font size of "1e9" ends at 72.
    const auto full =
        readPromotion(R"([["T", "255", 0, 1e99, "X", 1, 2, 3, "C", 4, 5, 6, "50", "MH", 24, "1e9"]])");
    EXPECT_EQ(full->tituloColor, QColor(255, 0, 255));
    EXPECT_NEAR(full->fondo1.alphaF(), 0.5, 0.01);
    EXPECT_EQ(full->texto1FS, 72);
}

TEST(BusinessRecords, OnlyAPreciseAddressIsADestinationAndKeepsItsText) {
    // The eleventh value is the precision: 5 is enough, 4 is not, and 9 does not help when the
    // latitude is "north". The text "35.10" keeps its zero, whereas the JSON number -19.50 reads
    // back as "-19.5".
    const auto addresses = readAddresses(R"([[0,0,0,0,0,0,0,0,"35.10",-19.50,"5"], [0,0,0,0,0,0,0,0,35,-19,4],
                                             [0,0,0,0,0,0,0,0,"north",-19,9]])");
    ASSERT_EQ(addresses.size(), 3);
    EXPECT_EQ(addresses[0].destination->text, (PositionText{"35.10", "-19.5"}));
    EXPECT_FALSE(addresses[1].destination);
    EXPECT_FALSE(addresses[2].destination);
    // Of these 31 addresses, the first 12 at most are kept.
    EXPECT_EQ(readAddresses("[" + QByteArray("[1],").repeated(30) + "[1]]").size(), 12);
}

TEST(Adverts, OnlyAPictureWithAPlainNameIsDownloaded) {
    const auto accepted = [](const QByteArray& name) {
        return !readAdverts("[[0,7,0,0,\"" + name + "\",3]]").empty();
    };
    for (const char* name : {"a.png", "Summer 2.JPG", "x.webp"})
        EXPECT_TRUE(accepted(name)) << name;
    // The first two names belong to the app's own documents, which a download would overwrite;
    // upper case does not get round that. A slash would lead to another folder.
    for (const char* name : {"kelmor.sqlite", "qmark.png", "QMARK.PNG", "../a.png", "b/a.png", "png", ""})
        EXPECT_FALSE(accepted(name)) << name;
    EXPECT_THAT(readAdverts(R"([[0,null,0,0,"a.png",3]])"), IsEmpty());
}

TEST(Adverts, StayFiveSecondsUnlessToldOtherwise) {
    // Zero, negative and missing times give the default, and 1e300 seconds, too many for a count
    // of milliseconds, are capped at a day.
    const std::pair<QByteArray, Millis> cases[] = {
        {"\"2.5\"", 2500ms}, {"null", 5s}, {"0", 5s}, {"-1", 5s}, {"1e300", 24h}};
    for (const auto& [seconds, stay] : cases)
        EXPECT_EQ(readAdverts("[[0,7,0,0,\"a.png\"," + seconds + "]]").at(0).stay, stay)
            << seconds.constData();
}

TEST(Weather, TemperatureIsCutToFourCharacters) {
    // The text is cut, not rounded, and the sign and the point count too: "-12.5" keeps its point
    // and loses the 5.
    const std::pair<QByteArray, QString> cases[] = {
        {"23.45", "23.4"}, {"18", "18"}, {"9.87", "9.87"}, {"-12.5", "-12."}};
    for (const auto& [degrees, text] : cases)
        EXPECT_EQ(
            readWeather(R"({"weather":[{"icon":"01d"}],"main":{"temp":)" + degrees + "}}")->temperatureNow,
            text);
    for (const char* answer :
         {"", "[]", R"({"weather":[],"main":{"temp":1}})", R"({"weather":[{"icon":"01d"}]})"})
        EXPECT_FALSE(readWeather(answer)) << answer;
}

TEST(PromotionCounts, ThirdPositionCountsOnlyForBothIslands) {
    // For one island the second value decides, so the 0 hides "12" there although its third value
    // is 3. The unreadable "many" rules out "13" even for both islands, and the number 14.0
    // matches the id "14".
    const QByteArray answer = R"([["12", "0", "3"], [13, "many", 1], [14.0, 2]])";
    EXPECT_TRUE(PromotionCounts(answer, island::both).isPromoted("12"));
    EXPECT_FALSE(PromotionCounts(answer, island::corvena).isPromoted("12"));
    EXPECT_FALSE(PromotionCounts(answer, island::both).isPromoted("13"));
    EXPECT_TRUE(PromotionCounts(answer, island::quilena).isPromoted("14"));
}

TEST(CategoryGrid, ExtraEntriesGetTheSameIconsOnBothIslands) {
    // The extra entries come three places earlier on quilena: 14 there matches 17, and 15 matches
    // 18.
    EXPECT_EQ(gridIconFrame(17, island::corvena), gridIconFrame(14, island::quilena));
    EXPECT_EQ(gridIconFrame(18, island::both), gridIconFrame(15, island::quilena));
    EXPECT_EQ(gridIconFrame(7, island::quilena), 120);
    EXPECT_EQ(gridIconFrame(16, island::quilena), 128);
}

TEST(PromotionList, IslandWords) {
    // Words other than the three known ones are shown as they came, the empty one included.
    const std::pair<QString, QString> cases[] = {{"corvena", "Corvena"},
                                                 {"quilena", "Quilena"},
                                                 {"ambas", "Corvena & Quilena"},
                                                 {"mar", "mar"},
                                                 {"", ""}};
    for (const auto& [word, shown] : cases)
        EXPECT_EQ(islandCaption(word), shown);
}

} // namespace
} // namespace corvena
