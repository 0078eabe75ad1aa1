/*
 * Turns lines of text into calls on a Driver and describes the outcome as JSON. runCommand splits
 * a line at its first space, looks the name up in a table and passes the rest to the function
 * found there. Bad arguments and steps that can't be carried out are thrown as exceptions and end
 * up as an "error" entry beside the state. Taking the state empties the driver's records of events
 * and opened addresses, so an answer holds only what is new since the one before.
 */
#include "drive/driver.h"

#include <QImage>
#include <QJsonArray>

#include <cmath>

namespace corvena {
namespace {

// Returns exactly count values or throws, so callers may index the result without a check.
std::vector<double> numbers(const QString& argument, qsizetype count) {
    const QStringList words = argument.split(u' ', Qt::SkipEmptyParts);
    std::vector<double> values;
    for (const QString& word : words) {
        bool isNumber = false;
        if (const double value = word.toDouble(&isNumber); isNumber && std::abs(value) < 1e8)
            values.push_back(value);
    }
    // Both counts are needed. With two numbers expected, "10 x 20" yields two values but has three
    // words, and "10 x" has two words but yields one value.
    if (words.size() != count || std::ssize(values) != count)
        throw DriveError(QString("expected %1 number(s), not '%2'").arg(count).arg(argument));
    return values;
}

// Returns the very reference it was given. A temporary such as scene.trimmed() lives only to the
// end of the full expression, so the result must be used there and not be kept.
const QString& required(const QString& argument) {
    if (argument.isEmpty())
        throw DriveError("the command needs an argument");
    return argument;
}

void wait(Driver& driver, const QString& argument) {
    const double duration = numbers(argument, 1)[0];
    if (duration < 0)
        throw DriveError("time can't be turned back");
    // Fractions are rounded to whole milliseconds: "1.5" waits for 2.
    driver.wait(Millis(qRound64(duration)));
}

void tapAt(Driver& driver, const QString& argument) {
    const auto at = numbers(argument, 2);
    driver.tapAt({at[0], at[1]});
}

void drag(Driver& driver, const QString& argument) {
    const auto at = numbers(argument, 4);
    driver.drag({at[0], at[1]}, {at[2], at[3]});
}

void fix(Driver& driver, const QString& argument) {
    // Runs of spaces shrink to one, so that the first word is the latitude and all the rest goes
    // to parseFix as the second part.
    const QString words = argument.simplified();
    driver.sendLocation(parseFix(words.section(u' ', 0, 0), words.section(u' ', 1)));
}

void shot(Driver& driver, const QString& argument) {
    if (!driver.shot().save(required(argument).trimmed(), "PNG"))
        throw DriveError("could not write '" + argument + "'");
}

using Command = void (*)(Driver&, const QString& argument);

// The table is built on the first call. Names of scenes and controls are trimmed, but the texts of
// tap-text and type are passed on as they are, since spaces at their ends may be meant. Lambdas
// placed here must capture nothing, or they won't convert to a Command pointer.
const QHash<QString, Command>& commands() {
    static const QHash<QString, Command> byName{
        {"wait", wait},
        {"until", [](Driver& driver, const QString& scene) { driver.until(required(scene.trimmed())); }},
        {"tap", [](Driver& driver, const QString& name) { driver.tap(required(name.trimmed())); }},
        {"tap-text", [](Driver& driver, const QString& text) { driver.tapText(required(text)); }},
        {"tap-at", tapAt},
        {"drag", drag},
        {"type", [](Driver& driver, const QString& text) { driver.type(required(text)); }},
        {"submit", [](Driver& driver, const QString&) { driver.submit(); }},
        {"open", [](Driver& driver, const QString& scene) { driver.open(required(scene.trimmed())); }},
        {"fix", fix},
        {"location-error",
         [](Driver& driver, const QString& code) {
             driver.sendLocation({.errorCode = qRound(numbers(code, 1)[0])});
         }},
        {"connection",
         [](Driver& driver, const QString& kind) { driver.setConnection(parseConnection(kind.trimmed())); }},
        {"resume", [](Driver& driver, const QString&) { driver.resume(); }},
        {"rotate", [](Driver& driver, const QString&) { driver.rotate(); }},
        {"shot", shot},
    };
    return byName;
}

QJsonObject toJson(const Sighting& sighting, const char* key) {
    // Two decimals are kept: 12.3456 becomes 12.35.
    const auto rounded = [](qreal value) { return std::round(value * 100) / 100; };
    const QRectF& rect = sighting.rect;
    return {{key, sighting.what},
            {"rect", QJsonArray{rounded(rect.x()), rounded(rect.y()), rounded(rect.width()),
                                rounded(rect.height())}}};
}

QJsonArray toJson(const std::vector<Sighting>& sightings, const char* key) {
    QJsonArray list;
    for (const Sighting& sighting : sightings)
        list.append(toJson(sighting, key));
    return list;
}

QJsonArray textsToJson(const std::vector<Sighting>& texts) {
    QJsonArray list;
    for (const Sighting& text : texts) {
        QJsonObject entry = toJson(text, "text");
        entry.insert("cut", text.cut);
        list.append(entry);
    }
    return list;
}

QJsonArray toJson(const std::vector<AnalyticsEvent>& events) {
    QJsonArray list;
    for (const AnalyticsEvent& event : events) {
        QJsonObject params;
        for (const auto& [name, value] : event.params.asKeyValueRange())
            params.insert(name, value);
        list.append(QJsonObject{{"name", event.name}, {"params", params}});
    }
    return list;
}

// Without an alert the value is JSON null, so the "alert" key is present in every answer.
QJsonValue toJson(const Alert* alert) {
    return alert ? QJsonObject{{"title", alert->title}, {"text", alert->text}, {"button", alert->button}}
                 : QJsonValue();
}

// Not a mere reading: the exchanges below move events and opened out of the driver, so a second
// call in a row would report neither again.
QJsonObject takeState(Driver& driver) {
    const Platform& platform = driver.application.platform;
    const ScreenContent screen = driver.screen();
    const std::optional<QString> web = platform.webViews.address();
    return {{"time", static_cast<qint64>(platform.clock.now().count())},
            {"scene", platform.scenes.current()},
            {"texts", textsToJson(screen.texts)},
            {"images", toJson(screen.images, "file")},
            {"controls", toJson(screen.controls, "name")},
            {"alert", toJson(platform.alerts.inFront())},
            {"web", web ? QJsonValue(*web) : QJsonValue()},
            {"events", toJson(std::exchange(driver.events, {}))},
            {"opened", QJsonArray::fromStringList(std::exchange(driver.opened, {}))},
            {"sdk", QJsonObject{{"analytics", !platform.analytics.serviceKey().isEmpty()},
                                {"installReported", platform.social.installPublished()}}},
            {"live", QJsonObject{{"timers", platform.clock.pendingTimers()},
                                 {"listeners", platform.listenerCount()},
                                 {"items", screen.itemCount}}}};
}

} // namespace

QJsonObject runCommand(Driver& driver, const QString& line) {
    QString error;
    try {
        // Brings the app up to date first, so that the command acts on what is due by now. This
        // matters on real time, where the clock runs on between two lines.
        driver.settle();
        const QString name = line.section(u' ', 0, 0);
        // An unknown name yields a null pointer, which the next check turns into an error.
        const Command command = commands().value(name);
        if (!command)
            throw DriveError("unknown command '" + name + "'");
        command(driver, line.section(u' ', 1));
    } catch (const std::runtime_error& failure) {
        error = failure.what();
    }
    // Taken after a failure too, so the caller sees the screen on which the step failed.
    QJsonObject answer = takeState(driver);
    answer.insert("ok", error.isEmpty());
    if (!error.isEmpty())
        answer.insert("error", error);
    return answer;
}

} // namespace corvena
