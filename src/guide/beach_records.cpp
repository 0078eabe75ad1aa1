/*
 * Turns the publisher's beach answers into values for the scenes: a list answer into places, and a
 * single record into the text of a beach's page. The text is driven by a table of paragraphs, and
 * neither function keeps state between calls.
 */
#include "guide/beach_records.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace corvena {
namespace {

// The table's order is the order on the page, so position 8 comes before 3. An entry without
// labels shows its value alone.
struct Paragraph {
    int position;
    Words label = {"", "", "", ""};
    const char* ending = "\n\n";
};

// Italian visitors get the Spanish labels.
constexpr std::array<Paragraph, 7> paragraphs{{
    {8},
    {3, {"Longitud: ", "Length: ", "Länge: ", "Longitud: "}},
    {4, {"Orientación: ", "Orientation: ", "Ausrichtung: ", "Orientación: "}},
    {6,
     {"Coordenadas náuticas:  \n", "Nautical coordinates:  \n", "Nautische Koordinaten: \n",
      "Coordenadas náuticas:  \n"}},
    {9},
    {10, {"Servicios: ", "Services: ", "Ausstattung/Angebote:  ", "Servicios: "}},
    {11, {"Como llegar: ", "How to get there: ", "Anfahrt: ", "Como llegar: "}, "\n"},
}};

} // namespace

std::vector<std::optional<Place>> readBeaches(const QByteArray& answer) {
    // An answer that is not a JSON object reads as an empty object and gives an empty list.
    const QJsonObject json = QJsonDocument::fromJson(answer).object();
    std::vector<std::optional<Place>> beaches;
    // With keys "1", "2" and "4" the loop stops at 3 and returns two beaches.
    for (int key = 1;; ++key) {
        const QJsonValue beach = json[QString::number(key)];
        if (beach.isUndefined() || beach.isNull())
            return beaches;
        // The slot is added before the name is read, so a nameless beach still counts in the size
        // that BeachList tests.
        std::optional<Place>& place = beaches.emplace_back();
        if (const auto name = textOf(beach["2"]))
            place = {.id = exactTextOf(beach["1"]).value_or(QString()),
                     .name = *name,
                     .lat = numberOf(beach["7"]),
                     .lon = numberOf(beach["8"])};
    }
}

std::optional<QString> readBeachText(const Record& record, int langID) {
    if (!record.has(1))
        return std::nullopt;
    QString text;
    // A missing value drops its label and ending too. If no paragraph has a value, the result is
    // an empty text, which is not the same as nothing.
    for (const auto& [position, label, ending] : paragraphs)
        if (const auto value = record.text(position, TextBox::Field))
            text += label[langID] + *value + ending;
    return text;
}

} // namespace corvena
