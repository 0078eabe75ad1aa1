#include "endurance/mischief.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvena {
namespace {

using publisher::Delivery;
using publisher::Response;

// The interceptor knows a request for such a path by the word "astray", so a new path that should
// be answered with a file needs it too.
constexpr const char* paths[] = {"../astray", "../../astray", "../../../astray.png", "..\\..\\astray.jpg",
                                 "kelmor.sqlite"};

QJsonValue nastyValue(Dice& dice) {
    constexpr double numbers[] = {0, -1, 0.5, 1e-320, 2147483648., -2147483649., 1e19, 1.7e308, -1.7e308};
    const QJsonValue wrongTypes[] = {QJsonValue::Null, QJsonValue::Null, true, QJsonArray{QJsonArray{1}, 2},
                                     QJsonObject{{"a", 1}}};
    // All five are drawn though one is used. A braced list is evaluated from left to right, so the
    // draws keep their order and a seed its result. Texts stand twice and so come up in two of
    // five picks.
    const QJsonValue kinds[] = {dice.pick(numbers), dice.pick(wrongTypes), dice.pick(paths), nastyText(dice),
                                nastyText(dice)};
    return dice.pick(kinds);
}

/// Keeps the shape for the most part, so that the app takes the answer and works with what is in it.
QJsonValue damaged(const QJsonValue& value, Dice& dice, int rarity) {
    // With a rarity of 2, every second plain value is replaced, but one container in 16, since
    // that loses all that is in it.
    if (!value.isArray() && !value.isObject())
        return dice.oneIn(rarity) ? nastyValue(dice) : value;
    if (dice.oneIn(8 * rarity))
        return nastyValue(dice);
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (QJsonValueRef member : object)
            member = damaged(member, dice, rarity);
        return object;
    }
    QJsonArray array;
    for (const QJsonValue element : value.toArray()) {
        // A record's first field is mostly its id, which the app makes file names of.
        const bool becomesPath = array.isEmpty() && !element.isArray() && dice.oneIn(rarity);
        array.append(becomesPath ? dice.pick(paths) : damaged(element, dice, rarity));
        // Leaving the loop drops the remaining elements, which makes a record or a list too short.
        if (dice.oneIn(20 * rarity))
            break;
    }
    return array;
}

QByteArray damagedBody(QByteArray body, Dice& dice) {
    if (const QJsonDocument json = QJsonDocument::fromJson(body); !json.isNull()) {
        constexpr int rarities[] = {2, 5, 20};
        const QJsonValue whole = json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object());
        // A document can't be a bare value, so it is written inside brackets, which are then taken off.
        const QJsonArray wrapped{damaged(whole, dice, dice.pick(rarities))};
        // The compact form puts nothing between the brackets and the value, so one character off
        // each end is enough: [7] becomes 7.
        return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
    }
    constexpr int pictureHeader = 700;
    // A short body is replaced as a whole. Below this line the body has at least 700 bytes, so
    // each position drawn lies inside it.
    if (body.size() < pictureHeader)
        return nastyText(dice).toUtf8();
    for (int flips = 0; flips < 4; ++flips) {
        // Half of the changes aim at the beginning, where a few bytes decide whether a picture can
        // be read at all.
        const int at = dice.below(dice.oneIn(2) ? pictureHeader : body.size());
        body[at] = static_cast<char>(dice.below(256));
    }
    return body;
}

Response spoiled(Response response, Dice& dice) {
    constexpr const char* strangeBodies[] = {
        "", "null", "[]", "{}", "[[]]", "[null,7,\"x\"]", "[[[", "<html><h1>It works</h1></html>"};
    // Cases 0 to 4 have one chance in twelve each; the other seven go to damage inside the body.
    switch (dice.below(12)) {
    case 0:
        response.delivery = Delivery::Cut;
        break;
    case 1:
        response.delivery = Delivery::Held;
        break;
    case 2:
        response = {.status = dice.oneIn(2) ? 404 : 500, .body = "<h1>Sorry</h1>"};
        break;
    case 3:
        response.body = dice.pick(strangeBodies);
        break;
    case 4:
        // The added 1 lets the body also keep its full length, and gives an empty body a valid
        // range to draw from.
        response.body.truncate(dice.below(response.body.size() + 1));
        break;
    default:
        response.body = damagedBody(response.body, dice);
    }
    return response;
}

} // namespace

QString nastyText(Dice& dice) {
    // The dice pick by position, so adding or moving a text changes what a known seed brings.
    static const QStringList texts{"",
                                   " ",
                                   "file:///etc/passwd",
                                   "<b>bold</b><img src=\"http://127.0.0.1:1/x.png\">&amp;",
                                   "'; DROP TABLE categorias; --",
                                   "%1 %2 %s %n %zz ?a=b#c",
                                   "||\n\r\n|\t|",
                                   QString("a") + QChar(0) + "b",
                                   "\u202eשלום 🦎 e\u0301\u0301 海",
                                   "-1",
                                   "100",
                                   "nan",
                                   "1e308",
                                   "99999999999999999999999",
                                   QString(3000, u'W'),
                                   QString("Größe añejo ").repeated(400)};
    return dice.pick(texts);
}

Mischief::Mischief(publisher::StandIn& standIn, int seed) {
    // The handler owns the counts of requests, but reads the percentage through a pointer at each
    // request, so a change takes effect at once.
    standIn.intercept([seed, percentage = percentage_, asked = QHash<QString, int>()](
                          const publisher::Request& request, const Response& normal) mutable {
        const QString& target = request.target;
        // A server that hands out a path as an id also has a file to go with it.
        if (target.contains(u"astray"))
            return Response{.body = "Gotcha"};
        // The target is added after the numbers are filled in, since a percent sign in it could be
        // taken for a place to fill.
        const auto roll = [&](int round) { return Dice(QString("%1 %2 ").arg(seed).arg(round) + target); };
        const int count = asked[target]++;
        // Some faults last for several requests, or the app would hardly ever run out of retries.
        if (Dice outage = roll(-1 - count / 8); outage.below(1000) < *percentage)
            return Response{.body = normal.body, .delivery = Delivery::Cut};
        // Outages use the rounds -1, -2 and so on, one for every eight requests, and single faults
        // use 0 and up, so the two never share dice. At 5 percent, an outage has a chance of 5 in
        // 1000 for each eight requests, and a single fault 5 in 100 for each request.
        Dice dice = roll(count);
        return dice.below(100) < *percentage ? spoiled(normal, dice) : normal;
    });
}

} // namespace corvena
