/*
 * Checks how server answers become beach records and labelled text, above all where keys or fields
 * are missing or null.
 */
#include "guide/beach_records.h"
#include "support/printers.h"

namespace corvena {
namespace {

TEST(BeachRecords, FirstMissingKeyEndsTheList) {
    // Keys count up from 1, so the first answer ends at the gap before 4, and one without a 1
    // gives nothing.
    const std::pair<const char*, size_t> cases[] = {{R"({"1":{"2":"a"}, "2":{"2":"b"}, "4":{"2":"d"}})", 2},
                                                    {R"({"2":{"2":"b"}})", 0},
                                                    {"[[1]]", 0},
                                                    {"7", 0}};
    for (const auto& [answer, count] : cases)
        EXPECT_EQ(readBeaches(answer).size(), count) << answer;

    // An unreadable record keeps its place as an empty entry, so the second beach stays at index
    // 1. A null longitude costs only that field.
    const auto beaches = readBeaches(R"({"1":{"1":5}, "2":{"1":"6", "2":"Cala", "7":"35.5", "8":null}})");
    EXPECT_FALSE(beaches.at(0));
    EXPECT_EQ(std::tuple(beaches.at(1)->id, beaches[1]->lat, beaches[1]->lon),
              std::tuple("6", 35.5, std::nullopt));
}

TEST(BeachRecords, TextHasALabelledParagraphForEachFieldPresent) {
    const auto beachText = [](const char* answer, int langID) {
        return readBeachText(parseRecords(answer)->front(), langID);
    };
    EXPECT_EQ(beachText(R"([[1,0,"9 m","N","map","35N",0,"One","Two","Bar","Bus"]])", language::german),
              "One\n\nLänge: 9 m\n\nAusrichtung: N\n\nNautische Koordinaten: \n35N\n\nTwo\n\n"
              "Ausstattung/Angebote:  Bar\n\nAnfahrt: Bus\n");
    // true in the first place is enough for a text; null there gives none, though a length
    // follows.
    EXPECT_EQ(beachText(R"([[true,0,"9 m"]])", language::italian), "Longitud: 9 m\n\n");
    EXPECT_EQ(beachText(R"([[null,0,"9 m"]])", language::english), std::nullopt);
}

} // namespace
} // namespace corvena
