// Listings, search, business details, promotions and adverts.

#include "publisher/content.h"
#include "publisher/routes.h"

#include <QMap>

namespace corvena::publisher {

namespace {

// Records are arrays without keys, so a position that has nothing to tell still has to be filled:
// leaving one out would shift the values after it.
constexpr auto unused = QJsonValue::Null;

/// Any code but an island's own asks for both.
bool isOn(const Business& business, int islandCode) {
    // The codes work as bits: a business on both islands has 3, and 3 & 1 and 3 & 2 are both
    // nonzero, so it turns up for either. Code 0, which toInt gives for an empty text, lets every
    // business through.
    return (islandCode != 1 && islandCode != 2) || (business.islands & islandCode) != 0;
}

QString islandWord(const Business& business) {
    // Tested for the whole set first, since a business on both islands is not a case of either
    // single word.
    return business.islands == bothIslands ? "ambas" : business.islands == 1 ? "corvena" : "quilena";
}

QJsonValue promotionMarker(const Business& business) {
    return looseNumber(business.promotion ? 1 : 0, business.id);
}

/// The size letters in which the promotion's picture exists.
QJsonValue photoReference(const Promotion& promotion) {
    return orNull(promotion.hasPicture ? "LMH" : "");
}

/// A position as records carry it.
struct Fix {
    // Left as they are, these two are JSON null and the grade is 0, which is how a record tells
    // that there is no position.
    QJsonValue lat;
    QJsonValue lon;
    QJsonValue grade = 0;
};

// The id is that of the record's owner, handed on with each number; it plays no part in choosing
// the position.
Fix fixOf(const Address& address, int id) {
    constexpr int exactGrade = 8;
    if (!address.position)
        return {};
    return {looseNumber(address.position->lat, id), looseNumber(address.position->lon, id),
            looseNumber(exactGrade, id)};
}

/// The route's one group is the island code, and the query names a category or a subcategory.
bool isListed(const Business& business, const Call& call) {
    // A nonzero subcategory wins, and id_categoria is then not looked at. With id_subcategoria=12
    // and id_categoria=3, a business of category 3 under subcategory 14 is left out.
    const int subcategory = call.number("id_subcategoria");
    return isOn(business, call.part(1).toInt()) &&
           (subcategory != 0 ? business.subcategory.id == subcategory
                             : business.category.id == call.number("id_categoria"));
}

// Builds the common answer of the listings and the search, which differ only in the predicate. The
// order of the content is kept, and when nothing belongs the answer is an empty array.
template <typename Predicate>
Response listingOf(Predicate belongs) {
    QJsonArray records;
    for (const Business& business : content().businesses) {
        if (!belongs(business))
            continue;
        const int id = business.id;
        const Fix fix = fixOf(business.address, id);
        // The eighth value is the grade of the first further address alone, without its position.
        // For a business with a single address, value(0) gives an empty Address, so the grade is 0
        // and no check of the list is needed.
        records.append(QJsonArray{looseNumber(id, id), business.name, islandWord(business),
                                  promotionMarker(business), fix.lat, fix.lon, fix.grade,
                                  fixOf(business.furtherAddresses.value(0), id).grade});
    }
    return json(records);
}

Response listing(const Call& call) {
    return listingOf([&](const Business& business) { return isListed(business, call); });
}

// Decomposing comes first because it splits an accented letter into its base letter and a separate
// mark, which can then be dropped: "Peñón" becomes "penon". Both sides of a comparison must go
// through this.
QString withoutCaseAndAccents(const QString& text) {
    return text.normalized(QString::NormalizationForm_D).toCaseFolded().removeIf([](QChar c) {
        return c.isMark();
    });
}

// Each piece is looked for behind the end of the one before, so pieces can't overlap. In "casa
// azul", "ca" is found at 0 and "az" then at 5, so "ca", "az" matches; "az", "ca" fails, because
// the search for "ca" starts at 7. An empty piece matches where it stands.
bool containsInOrder(const QString& text, const QStringList& pieces) {
    qsizetype from = 0;
    for (const QString& piece : pieces) {
        from = text.indexOf(piece, from);
        if (from < 0)
            return false;
        from += piece.size();
    }
    return true;
}

Response search(const Call& call) {
    // A percent sign stands for any run of characters, as in an SQL LIKE. The ends are open
    // anyway: "%playa%" splits into "", "playa" and "", and finds the same as "playa". An empty
    // text becomes one empty piece, which matches every name.
    const QStringList pieces = withoutCaseAndAccents(call.text("s")).split('%');
    const auto matches = [&](const QString& text) {
        return containsInOrder(withoutCaseAndAccents(text), pieces);
    };
    // Category titles are tried in all their translations, whatever language the app is set to, so
    // a German word finds a business under its Spanish heading too.
    return listingOf([&](const Business& business) {
        return isOn(business, call.number("p")) &&
               (matches(business.name) ||
                std::ranges::any_of(business.category.title.translations, matches) ||
                std::ranges::any_of(business.subcategory.title.translations, matches));
    });
}

/// The handler of an endpoint about the one business whose id stands under `key`.
auto aboutBusiness(const QString& key, Response (*handler)(const Business&, const Call&)) {
    // The key is captured by value because the returned handler outlives this call. Looking the
    // business up here lets the handlers take a reference and leave the unknown id to notFound.
    return [key, handler](const Call& call) {
        const Business* business = withId(content().businesses, call.number(key));
        return business ? handler(*business, call) : notFound();
    };
}

// The body is the bare decimal number, not a JSON array like the other answers here.
Response photoCount(const Business& business, const Call&) {
    return {.body = QByteArray::number(business.photos)};
}

Response detail(const Business& business, const Call& call) {
    QJsonArray records;
    // Still an array of records, though it holds just one. The hours come from the category, not
    // from the business, and the description joins the business's text to the category's note. The
    // phone, street and town are those of the first address; furtherAddresses gives the rest.
    records.append(QJsonArray{business.name, business.address.phone, "", orNull(business.email),
                              orNull(business.site(call.site.host)), business.category.summerHours,
                              business.category.winterHours, orNull(business.address.street),
                              business.address.town, orNull(business.fax),
                              business.description(call.number("id_idioma")), promotionMarker(business),
                              unused, unused, unused, orNull(business.mobile), unused, unused});
    return json(records);
}

Response furtherAddresses(const Business& business, const Call&) {
    QJsonArray records;
    for (const Address& address : business.furtherAddresses) {
        const Fix fix = fixOf(address, business.id);
        // The position stands at indexes 8 to 10, behind five unused places. The list leaves out
        // the first address, so a business with one address gives an empty array.
        records.append(QJsonArray{address.street, address.town, address.phone, unused, unused, unused, unused,
                                  unused, fix.lat, fix.lon, fix.grade, unused});
    }
    return json(records);
}

Response promotion(const Business& business, const Call& call) {
    constexpr QColor sand(255, 226, 168);
    constexpr QColor white(255, 255, 255);
    constexpr int opacity = 88;
    constexpr int titleSize = 22;
    constexpr int textSize = 16;

    QJsonArray records;
    // A business without a promotion is no error: it gets an empty array, whereas an unknown id
    // has already ended in notFound.
    if (const auto& offer = business.promotion) {
        const int language = call.number("l");
        const auto number = [&](int value) { return looseNumber(value, business.id); };
        // Sixteen values in a fixed order: the title, the text and the code are each followed by
        // the three parts of a colour, then come the opacity, the picture's sizes and the two text
        // sizes. The order of these statements is the layout of the record.
        QJsonArray record;
        const auto appendColour = [&](const QColor& colour) {
            record << number(colour.red()) << number(colour.green()) << number(colour.blue());
        };
        record << offer->title.in(language);
        appendColour(sand);
        record << offer->text.in(language);
        appendColour(white);
        record << orNull(offer->code);
        appendColour(offer->ground);
        record << number(opacity) << photoReference(*offer) << number(titleSize) << number(textSize);
        records.append(record);
    }
    return json(records);
}

Response allPromotions(const Call& call) {
    QJsonArray records;
    for (const Business& business : content().businesses) {
        // The test for a promotion also guards the dereferences below. The island comes from the
        // query here, and no category is asked for.
        if (!business.promotion || !isOn(business, call.number("p")))
            continue;
        const Fix fix = fixOf(business.address, business.id);
        records.append(QJsonArray{looseNumber(business.id, business.id),
                                  business.promotion->title.in(call.number("l")),
                                  photoReference(*business.promotion), unused, business.name,
                                  islandWord(business), fix.lat, fix.lon, fix.grade});
    }
    return json(records);
}

Response listedPromotions(const Call& call) {
    QJsonArray records;
    for (const Business& business : content().businesses) {
        // Filters as the business listing does, by the route's island group and by category or
        // subcategory, so both show the same businesses, less those without a promotion.
        if (!business.promotion || !isListed(business, call))
            continue;
        records.append(QJsonArray{looseNumber(business.id, business.id), business.name, islandWord(business),
                                  unused, business.promotion->title.in(call.number("l")),
                                  photoReference(*business.promotion)});
    }
    return json(records);
}

/// Counts the island's promotions by the id that `groupOf` gives; a business with group 0 is left out.
template <typename GroupOf>
Response promotionCounts(const Call& call, GroupOf groupOf) {
    // A QMap keeps its keys sorted, so the records come out by rising id; a new id starts from 0.
    QMap<int, int> counts;
    for (const Business& business : content().businesses) {
        if (business.promotion && isOn(business, call.plain("r").toInt()) && groupOf(business) != 0)
            ++counts[groupOf(business)];
    }
    QJsonArray records;
    // The count is sent twice. With three promotions in group 5 and one in group 2, the records
    // hold 2, 1, 1 and then 5, 3, 3.
    for (const auto [id, count] : counts.asKeyValueRange())
        records.append(QJsonArray{looseNumber(id, id), looseNumber(count, id), looseNumber(count, id)});
    return json(records);
}

Response promotionsByCategory(const Call& call) {
    return promotionCounts(call, [](const Business& business) { return business.category.id; });
}

Response promotionsBySubcategory(const Call& call) {
    // The category is read once, before the loop. Businesses of other categories are mapped to
    // group 0, which drops them together with those that have no subcategory.
    return promotionCounts(call, [category = call.plain("c").toInt()](const Business& business) {
        return business.category.id == category ? business.subcategory.id : 0;
    });
}

Response adverts(const Call& call) {
    // The language becomes part of a picture's name, so it has to be one that exists: a missing
    // value gives 1 and 9 gives 4.
    const int language = std::clamp(call.plain("i").toInt(), spanish, languageCount);
    QJsonArray records;
    for (const Advert& advert : content().adverts) {
        const int id = advert.id;
        const Business* business = withId(content().businesses, id);
        if (!business)
            continue;
        // An advert that leads to a site carries neither a position nor, below, its business's id,
        // which is sent as 0. The picture's name keeps the real id.
        const Fix fix = advert.leadsToSite ? Fix{} : fixOf(business->address, id);
        // Numbered by the records already sent, so an advert skipped for want of its business
        // leaves no gap.
        records.append(QJsonArray{records.size() + 1, looseNumber(advert.leadsToSite ? 0 : id, id), unused,
                                  unused, QString("advert_%1_%2.jpg").arg(id).arg(language),
                                  looseNumber(advert.seconds, id), fix.lat, fix.lon, fix.grade,
                                  business->name, business->site(call.site.host)});
    }
    return json(records);
}

} // namespace

// The names are patterns. A digit in parentheses is the island group that isListed reads, while a
// bare [12] or [56] just admits several spellings. With ([12]?) the group may be empty, which asks
// for both islands. The key given to aboutBusiness differs because each endpoint names the id in
// its own way.
Routes businessRoutes() {
    return {
        {endpoint("3Adload_anuncios[12]d([12])"), listing},
        {endpoint("3dload_anuncios1d"), listing},
        {endpoint("1dload_anuncios2d"), listing},
        {endpoint("companySearch1"), search},
        {"apps/v30/php/checkIfExists2u\\.php", aboutBusiness("id", photoCount)},
        {endpoint("1dload_anuncioJ5"), aboutBusiness("id", detail)},
        {endpoint("3dload_anuncioGPSD2"), aboutBusiness("id_anuncio", furtherAddresses)},
        {endpoint("1getPromo1c"), aboutBusiness("eid", promotion)},
        {endpoint("1getPromoAll2"), allPromotions},
        {endpoint("1dload_anuncios[56]d([12]?)"), listedPromotions},
        {endpoint("1checkPromo1"), promotionsByCategory},
        {endpoint("1checkPromo2"), promotionsBySubcategory},
        {endpoint("checkPublicidadData3"), adverts},
    };
}

} // namespace corvena::publisher
