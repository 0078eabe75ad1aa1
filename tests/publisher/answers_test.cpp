/*
 * Asks a running StandIn for records, pictures, pages and a video over HTTP and compares the
 * answers with known contents. Requests go through get, which document and records build on to
 * parse JSON from the v40 endpoints. Identifiers travel as Base64 text in the query, and the
 * client sends targets unencoded, so what a test writes is what the server receives.
 */
#include "client.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace corvena::publisher {
namespace {

using testing::HasSubstr;

// Works on the UTF-8 bytes, which matters for names with accents. The identifier 2 becomes Mg==
// and 8 becomes OA==.
QString base64(const QString& text) {
    return text.toUtf8().toBase64();
}

// Goes through a variant so that numbers and strings both come out as text; toString on a JSON
// number would give an empty string.
QString textOf(const QJsonValue& value) {
    return value.toVariant().toString();
}

class PublisherAnswers : public testing::Test {
protected:
    httplib::Response get(const QString& path, const httplib::Headers& headers = {}) {
        const auto result = client.Get('/' + path.toStdString(), headers);
        // A request without a response becomes an empty one, so the test fails on its comparison
        // instead of reading a missing result.
        return result ? *result : httplib::Response();
    }

    QJsonDocument document(const QString& endpoint) {
        // Endpoints are relative to apps/v40/php, so one that begins with ../../v20/php leads to
        // apps/v20/php. A body that is not JSON gives a null document, and records then returns an
        // empty array.
        return QJsonDocument::fromJson(QByteArray::fromStdString(get("apps/v40/php/" + endpoint).body));
    }

    QJsonArray records(const QString& endpoint) { return document(endpoint).array(); }

    // Declared before the client, which needs its root address, and therefore also destroyed after
    // it.
    StandIn standIn;
    httplib::Client client = clientOf(standIn);
};

TEST_F(PublisherAnswers, RecordsHaveTheirLayouts) {
    struct Case {
        QString endpoint;
        // The number of fields in a record. The position below counts from one, so position 9 is
        // index 8.
        int positions;
        int position;
        QString value;
    };
    const QString gaviota = base64("101");
    const Case cases[] = {
        {"checkDBversion.php", 1, 1, "1"},
        {"dloadc2.php", 9, 9, "3"},
        {"1dload1n.php", 3, 3, "Restaurantes"},
        {"1dloadSub2.php", 9, 2, "8"},
        {"1dload2.php", 3, 3, "Pescado y marisco"},
        {"dload_subrubros.php", 3, 3, "Pescado y marisco"},
        {"1checkPromo1.php?r=2", 3, 1, "3"},
        {"1checkPromo2.php?r=3&c=8", 3, 2, "2"},
        {"checkPublicidadData3.php?i=2", 11, 5, "advert_101_2.jpg"},
        {"3dload_anuncios1d.php?id_categoria=OA==", 8, 5, "35.029"},
        {"1dload_anuncios2d.php?id_subcategoria=NTQ=", 8, 3, "ambas"},
        {"1dload_anuncioJ5.php?id=" + gaviota + "&id_idioma=Mg==", 18, 12, "1"},
        {"3dload_anuncioGPSD2.php?id_anuncio=" + base64("102"), 12, 11, "8"},
        {"1getPromo1c.php?eid=" + gaviota + "&l=Mg==", 16, 14, "LMH"},
        {"1getPromoAll2.php?p=Mg==&l=Mg==", 9, 5, "El Varadero"},
        {"1dload_anuncios6d1.php?id_categoria=OA==&l=Mw==", 6, 5, "Dessert gratis"},
        {"dload_playas1b.php?mun=" + base64("Quilena"), 3, 2, "Playa de las Dunas"},
        {"dload_playas4.php?id=MQ==&la=Mg==", 11, 6, "35° 07.26′ N, 19° 59.52′ W"},
        {"../../v20/php/dloadSub1.php", 8, 8, "3"},
        {"../../v20/php/1dloada1.php", 14, 12, "Puerto Corvena"},
        {"../../v20/php/dloadat1.php", 3, 1, "101"},
        {"../../v20/php/dloadRelanuncio1.php", 3, 3, "81"},
        {"../../v20/php/dload_domlar_titulos1.php?id_idioma=Mg==&id_edicion=MQ==", 3, 2, "The salt road"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.endpoint.toStdString());
        // Only the first record is looked at. If there is none, at(0) is undefined and becomes an
        // empty array, which fails the size check.
        const QJsonArray first = records(each.endpoint).at(0).toArray();
        EXPECT_EQ(first.size(), each.positions);
        EXPECT_EQ(textOf(first.at(each.position - 1)).toStdString(), each.value.toStdString());
    }
}

TEST_F(PublisherAnswers, NoListingThatAVisitorCanReachIsEmpty) {
    const auto expectListings = [&](const QJsonValue& record, const QString& endpoint) {
        const QString id = textOf(record[0]);
        for (const int island : {1, 2}) {
            // The ninth field is a set of bits: 1 for the first island, 2 for the second, 3 for
            // both.
            const bool offered = (record[8].toString().toInt() & island) != 0;
            // Checks both directions: an offered listing has records and one that is not offered
            // has none. Island 2 and id 8 ask for 3Adload_anuncios1d2.php?id_categoria=OA==.
            EXPECT_EQ(!records(endpoint.arg(island).arg(base64(id))).isEmpty(), offered)
                << id.toStdString() << " on island " << island;
        }
    };
    const QJsonArray categories = records("dloadc2.php");
    // Stops here if the count is wrong, since a loop over no categories would pass without
    // checking anything.
    ASSERT_EQ(categories.size(), 16);
    for (const QJsonValue category : categories) {
        // These two categories are left out because they have no listing to ask for.
        const bool opensAPage = textOf(category[0]) == "19" || textOf(category[0]) == "21";
        if (!opensAPage)
            expectListings(category, "3Adload_anuncios1d%1.php?id_categoria=%2");
    }
    for (const QJsonValue subcategory : records("1dloadSub2.php"))
        expectListings(subcategory, "3Adload_anuncios2d%1.php?id_subcategoria=%2");
    // This endpoint answers with nested objects, not an array, hence document. A missing field
    // reads as 0 and fails the comparison with 34.
    for (const char* area :
         {"Costa Norte", "Cabo Lanterna", "Las Salinas", "Puerto Corvena", "Bahía del Sur", "Quilena"})
        EXPECT_GT(textOf(document("dload_playas1c.php?mun=" + base64(area))["1"]["7"]).toDouble(), 34)
            << area;
}

TEST_F(PublisherAnswers, SearchReadsPlusSignsRawAndIgnoresCaseAndAccents) {
    // A stray accent is ignored, and this one puts a plus sign into the Base64 text.
    const QString pattern = base64("%\u033EMESON%");
    // The percent sign and the accent are the bytes 25 CC BE, which encode as Jcy+. Without the
    // plus sign the test would not show how one is read.
    ASSERT_TRUE(pattern.contains('+'));
    const QString query = "companySearch1.php?s=" + pattern;

    // The parameter p is Base64 too, 1 here and 2 in the last check. The single match comes with 1
    // only.
    const QJsonArray found = records(query + "&p=MQ==");
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0][1], "Mesón Santa Iria");
    // Shows that the plus sign went over the wire as it is, not as an escape.
    EXPECT_EQ(standIn.requests().last().target, "/apps/v40/php/" + query + "&p=MQ==");
    EXPECT_TRUE(records(query + "&p=Mg==").isEmpty());
}

TEST_F(PublisherAnswers, PicturesHaveTheirSizes) {
    const std::pair<const char*, int> cases[] = {
        {"anuncios/101/1_L.jpg", 240},           {"anuncios/101/logo_M.jpg", 720},
        {"apps/promociones/101/1_PH.jpg", 1080}, {"playas/1/3_M.jpg", 720},
        {"app/galeria/quilena/15_M.jpg", 720},   {"apps/v40/php/../maps/CALA-MAREN.jpg", 1080},
    };
    // Data that is missing or cannot be decoded gives a null image of width 0, so the width also
    // proves that a picture came.
    for (const auto& [path, width] : cases)
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(get(path).body)).width(), width) << path;
}

TEST_F(PublisherAnswers, WhatDoesNotExistIsNotFound) {
    // The last path asks for advert 9, OQ== in Base64: the endpoint exists, but its record does
    // not.
    for (const char* path :
         {"nothing", "anuncios/101/4_M.jpg", "anuncios/156/1_L.jpg", "playas/99/1_L.jpg", "sites/9/",
          "apps/v40/maps/ATLANTIS.jpg", "maps/@nan,0,12z", "apps/v40/php/1dload_anuncioJ5.php?id=OQ=="})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(PublisherAnswers, PagesShowWhatWasAskedFor) {
    // The texts are matched against raw HTML, so the ampersand in the heading appears as its
    // entity. The last path has a start as well as a destination, and its page gives a distance.
    const std::pair<const char*, const char*> cases[] = {
        {"app/infocorvena_app.php", "Las islas"},
        {"app/de/infocorvena_app.php", "Die Inseln"},
        {"", "<h1>Corvena &amp; Quilena"},
        {"sites/101/", "Free dessert"},
        {"maps/@34.84,-19.99,12z", "<h1>Quilena"},
        {"maps/dir//35.029,-19.9609", "<h1>La Gaviota Azul"},
        {"maps/dir/35.0310,+-19.9620+++/34.849,-19.942", " km"},
    };
    for (const auto& [path, text] : cases)
        EXPECT_THAT(get(path).body, HasSubstr(text)) << path;
    // The request carries no cookie, and the page answers by setting one.
    EXPECT_TRUE(get("sites/101/").has_header("Set-Cookie"));
}

TEST_F(PublisherAnswers, TheVideoComesInRanges) {
    // Both ends of a range count, so this is four bytes. An MP4 file opens with a four-byte box
    // size, followed by the box type ftyp.
    const httplib::Response part = get("apps/videos1/instructions.mp4", {{"Range", "bytes=4-7"}});
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, "ftyp");
}

} // namespace
} // namespace corvena::publisher
