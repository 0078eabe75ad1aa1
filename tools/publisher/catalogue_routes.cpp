// The endpoints that the sync steps copy into the app's database.

#include "publisher/content.h"
#include "publisher/routes.h"

namespace corvena::publisher {

namespace {

// Every category and subcategory is sent with this one colour.
constexpr auto colour = "0f7c83";
constexpr auto active = "1";
// Holds a position open in a record, whose values are known by their place alone.
constexpr auto unused = QJsonValue::Null;

// Works for any type with an id and a title. languageCount is also the last language id, so the
// loop includes it: an item with id 7 gives four records, starting 7, 1 to 7, 4. A title with
// fewer translations is filled up by Text::in.
template <typename Item>
void appendTitles(QJsonArray& records, const Item& item) {
    for (int language = spanish; language <= languageCount; ++language)
        records.append(QJsonArray{looseNumber(item.id, item.id), looseNumber(language, item.id),
                                  item.title.in(language)});
}

Response version(const Call& call) {
    QJsonArray records;
    // One record with one value, and the number goes as a string.
    records.append(QJsonArray{QString::number(call.site.version)});
    return json(records);
}

Response categories(const Call&) {
    QJsonArray records;
    int order = 0;
    for (const Category& category : content().categories) {
        // The running number starts at 1 and follows the order of the content file, so moving a
        // category there moves it here. The title is the Spanish one; categoryTitles sends it in
        // the four languages. The island code is a string at the end.
        records.append(QJsonArray{looseNumber(category.id, category.id), category.title.in(spanish), colour,
                                  active, "anuncios", looseNumber(++order, category.id), unused, unused,
                                  QString::number(category.islands)});
    }
    return json(records);
}

Response categoryTitles(const Call&) {
    QJsonArray records;
    for (const Category& category : content().categories)
        appendTitles(records, category);
    return json(records);
}

/// One record for each subcategory.
template <typename MakeRecord>
Response subcategoryRecords(MakeRecord makeRecord) {
    // The walk that three endpoints share; they differ in the record they make. A category without
    // subcategories adds nothing.
    QJsonArray records;
    for (const Category& category : content().categories) {
        // Set inside the loop, so the numbering starts again at 1 in each category.
        int order = 0;
        for (const Subcategory& subcategory : category.subcategories)
            records.append(makeRecord(category, subcategory, ++order));
    }
    return json(records);
}

// Has the layout of a category's record, save that the category's id at index 1 pushes the title
// back and takes the place of the "anuncios" text. Changing a position here also changes what
// olderSubcategories sends.
QJsonArray subcategoryRecord(const Category& category, const Subcategory& subcategory, int order) {
    // The subcategory's id accompanies all the numbers of its record, even the category's.
    const int id = subcategory.id;
    return {looseNumber(id, id),
            looseNumber(category.id, id),
            subcategory.title.in(spanish),
            colour,
            active,
            looseNumber(order, id),
            unused,
            unused,
            QString::number(subcategory.islands)};
}

Response subcategories(const Call&) {
    return subcategoryRecords(subcategoryRecord);
}

Response olderSubcategories(const Call&) {
    return subcategoryRecords([](const Category& category, const Subcategory& subcategory, int order) {
        // The island code comes one position earlier here.
        QJsonArray record = subcategoryRecord(category, subcategory, order);
        // Index 7 is the second of the two unused values. Without it the island code moves from 8
        // to 7, and the values before it stay where they are.
        record.removeAt(7);
        return record;
    });
}

// Ids go as plain JSON numbers here, not through looseNumber, and the running order is ignored.
Response tradeSubheadings(const Call&) {
    return subcategoryRecords([](const Category& category, const Subcategory& subcategory, int) {
        return QJsonArray{subcategory.id, category.id, subcategory.title.in(spanish)};
    });
}

// These records name no category; the link between the two is in the subcategories' own records.
Response subcategoryTitles(const Call&) {
    QJsonArray records;
    for (const Category& category : content().categories) {
        for (const Subcategory& subcategory : category.subcategories)
            appendTitles(records, subcategory);
    }
    return json(records);
}

// Texts go out as they are, so a missing fax or mobile is an empty string here and not passed
// through orNull as in the business details. The record says nothing of the category, the
// description or further addresses: olderLinks and olderDescriptions send the first two, tied by
// the business's id.
Response olderBusinesses(const Call& call) {
    constexpr auto socialHandle = "";
    constexpr auto advertSize = "1";
    QJsonArray records;
    for (const Business& business : content().businesses) {
        records.append(QJsonArray{business.id, business.name, business.address.phone, business.fax,
                                  business.mobile, business.email, business.site(call.site.host),
                                  socialHandle, business.category.summerHours, business.category.winterHours,
                                  business.address.street, business.address.town, active, advertSize});
    }
    return json(records);
}

Response olderDescriptions(const Call&) {
    QJsonArray records;
    for (const Business& business : content().businesses) {
        // Four records for each business, even where its text is the same in all languages,
        // because the category's note is joined to it and may differ.
        for (int language = spanish; language <= languageCount; ++language)
            records.append(QJsonArray{business.id, language, business.description(language)});
    }
    return json(records);
}

// Ties each business to its category and subcategory. A business without a subcategory gets 0
// there.
Response olderLinks(const Call&) {
    QJsonArray records;
    for (const Business& business : content().businesses)
        records.append(QJsonArray{business.id, business.category.id, business.subcategory.id});
    return json(records);
}

} // namespace

// Paths made by endpoint and by olderEndpoint are separate, so dload_subrubros has to be entered
// under both to be answered in both places; the handler is the same.
Routes catalogueRoutes() {
    return {
        {endpoint("checkDBversion"), version},
        {endpoint("dloadc2"), categories},
        {endpoint("1dload1n"), categoryTitles},
        {endpoint("1dloadSub2"), subcategories},
        {endpoint("1dload2"), subcategoryTitles},
        {endpoint("dload_subrubros"), tradeSubheadings},
        {olderEndpoint("dload_subrubros"), tradeSubheadings},
        {olderEndpoint("dloadSub1"), olderSubcategories},
        {olderEndpoint("1dloada1"), olderBusinesses},
        {olderEndpoint("dloadat1"), olderDescriptions},
        {olderEndpoint("dloadRelanuncio1"), olderLinks},
    };
}

} // namespace corvena::publisher
