/*
 * Turns the JSON files built into the program into one Content value, which is read once and then
 * shared by reference. content() starts the reading; readContent opens the files through readJson
 * and contentFile and hands their parts to small readers, one for each type. Categories have to
 * come before businesses, which take copies of theirs. A missing key gives an empty text, 0 or
 * false rather than an error, so a misspelt key shows up only as absent content.
 */
#include "publisher/content.h"

#include "publisher/content_json.h"

#include <QFile>

namespace corvena::publisher {

namespace {

// Takes a list of translations or a single string, which becomes a list of one that Text::in then
// gives for every language. A missing value gives an empty list and so an empty text.
Text readText(const QJsonValue& value) {
    return {value.toVariant().toStringList()};
}

Subcategory readSubcategory(const QJsonValue& value) {
    return {
        .id = value["id"].toInt(), .islands = value["islands"].toInt(), .title = readText(value["title"])};
}

Category readCategory(const QJsonValue& value) {
    return {.id = value["id"].toInt(),
            .islands = value["islands"].toInt(),
            .title = readText(value["title"]),
            .motif = value["motif"].toString(),
            .summerHours = value["summerHours"].toString(),
            .winterHours = value["winterHours"].toString(),
            .note = readText(value["note"]),
            .subcategories = readList(value["subcategories"], readSubcategory)};
}

Address readAddress(const QJsonValue& value) {
    const QJsonValue position = value["position"];
    // Only an array counts as a position. Without this test an address that has none would be read
    // as latitude 0, longitude 0, and be sent out as a real place.
    return {.street = value["street"].toString(),
            .town = value["town"].toString(),
            .phone = value["phone"].toString(),
            .position = position.isArray() ? std::optional(readPosition(position)) : std::nullopt};
}

std::optional<Promotion> readPromotion(const QJsonValue& value) {
    // Missing and null both mean that there is no promotion, which the handlers tell by the empty
    // optional.
    if (!value.isObject())
        return std::nullopt;
    return Promotion{.title = readText(value["title"]),
                     .text = readText(value["text"]),
                     .code = value["code"].toString(),
                     .ground = QColor(value["ground"].toString()),
                     .hasPicture = value["picture"].toBool()};
}

// Gives a copy, or a default item whose id is 0. The counts of promotions rely on that 0 to leave
// out a business without a group.
template <typename Item>
Item withIdOrEmpty(const QList<Item>& items, const QJsonValue& id) {
    const Item* item = withId(items, id.toInt());
    return item ? *item : Item{};
}

Business readBusiness(const QJsonValue& value, const QList<Category>& categories) {
    // The business keeps its own copy of the category, with hours, note and subcategories, so it
    // can be used without looking anything up. Its subcategory is sought in that category alone:
    // an id from another one gives the empty subcategory.
    const Category category = withIdOrEmpty(categories, value["category"]);
    // The first address is the main one and the others are the further ones. Both value(0) and
    // mid(1) cope with an empty list.
    const QList<Address> addresses = readList(value["addresses"], readAddress);
    return {.id = value["id"].toInt(),
            .name = value["name"].toString(),
            .category = category,
            .subcategory = withIdOrEmpty(category.subcategories, value["subcategory"]),
            .islands = value["islands"].toInt(),
            .photos = value["photos"].toInt(),
            .email = value["email"].toString(),
            .mobile = value["mobile"].toString(),
            .fax = value["fax"].toString(),
            .hasSite = value["site"].toBool(),
            .address = addresses.value(0),
            .furtherAddresses = addresses.mid(1),
            .text = readText(value["text"]),
            .promotion = readPromotion(value["promotion"])};
}

Advert readAdvert(const QJsonValue& value) {
    // An advert has no id of its own: it goes by the business it advertises.
    return {.id = value["business"].toInt(),
            .leadsToSite = value["web"].toBool(),
            .seconds = value["seconds"].toInt(),
            .slogan = readText(value["slogan"])};
}

Beach readBeach(const QJsonValue& value, const QJsonValue& file) {
    // The beach holds the name of a phrase, and the phrase's translations stand once in the file,
    // shared by all beaches. The area's text is found in the same way through the area's name. An
    // unknown name gives an empty text.
    const auto phrase = [&](const char* key) { return readText(file["phrases"][value[key].toString()]); };
    return {.id = value["id"].toInt(),
            .name = value["name"].toString(),
            .area = value["area"].toString(),
            .position = readPosition(value["position"]),
            .metres = value["metres"].toInt(),
            .photos = value["photos"].toInt(),
            .text = readText(value["text"]),
            .areaText = readText(file["areas"][value["area"].toString()]),
            .facing = phrase("facing"),
            .services = phrase("services"),
            .access = phrase("access")};
}

Section readSection(const QJsonValue& value) {
    return {.heading = readText(value["heading"]), .text = readText(value["text"])};
}

// The pictures keep the order of the file, which matters because the first heads the page.
Page readPage(const QJsonValue& value) {
    return {.title = readText(value["title"]),
            .lead = readText(value["lead"]),
            .pictures = value["pictures"].toVariant().toStringList(),
            .sections = readList(value["sections"], readSection)};
}

Content readContent() {
    const QJsonValue businesses = readJson("businesses.json");
    const QJsonValue beaches = readJson("beaches.json");
    const QJsonValue pages = readJson("pages.json");

    Content all;
    all.categories = readList(readJson("categories.json")["categories"], readCategory);
    // Needs all.categories to be filled already, since each business looks its category up there.
    all.businesses = readList(businesses["businesses"],
                              [&](const QJsonValue& value) { return readBusiness(value, all.categories); });
    all.adverts = readList(businesses["adverts"], readAdvert);
    all.beaches =
        readList(beaches["beaches"], [&](const QJsonValue& value) { return readBeach(value, beaches); });
    all.articles = readList(pages["articles"], readSection);
    // Pages are an object and not a list: its keys become the names under which they are found.
    for (const QString& name : pages["pages"].toObject().keys())
        all.pages.insert(name, readPage(pages["pages"][name]));
    return all;
}

} // namespace

const Content& content() {
    // A static local is set up once, at the first call, even when several threads make it
    // together. The reference, and pointers that withId gives into these lists, stay good until
    // the program ends.
    static const Content all = readContent();
    return all;
}

QByteArray contentFile(const QString& name) {
    // The leading colon makes this a Qt resource path, inside the program and not on disk. A name
    // that isn't there gives an empty array, the same as an empty file.
    QFile file(":/publisher/content/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace corvena::publisher
