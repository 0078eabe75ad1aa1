/*
 * Turns a weather answer into an icon and two labels at the logo's right end. The steps form a
 * chain: the answer is parsed, the icon it names is downloaded into a document file, and drawing
 * starts once that file is stored. A step that fails ends the chain.
 */
#include "browse/main_menu/weather_block.h"

#include "browse/main_menu/menu_layout.h"
#include "core/record.h"
#include "core/text_rules.h"
#include "patterns/retries.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace corvena {
namespace {

// The download fills this file and the drawing reads it, whatever icon the answer names.
File iconFile() {
    return File::document("weatherIcon.png");
}

void showWeatherInfo(const PagePart& page, const Item& parent, const QString& temperature) {
    const QRectF logo = MenuLayout(page.layout).logo;
    // Half of 46 is 23, so the icon is centred on the logo's height. It starts 50 before the
    // logo's right edge, which leaves 4 free.
    const QRectF icon(logo.right() - 50, logo.center().y() - 23, 46, 46);
    addImage(parent, {iconFile(), icon}).fadeIn(500ms);
    const auto addLabel = [&](const QString& name, const QString& caption, qreal top, int size) {
        // The box ends where the icon begins, so right-aligned text stays beside the icon whatever
        // its length.
        page.controls.label({.name = name,
                             .rect = {icon.left() - 68, top, 68, size + 6.0},
                             .parent = parent,
                             .theme = MyData::theme2,
                             .caption = caption,
                             .fill = Qt::transparent,
                             .ink = Qt::white,
                             .outline = Qt::transparent,
                             .padding = QMarginsF(),
                             .fontSize = size,
                             .align = Align::Right,
                             .fadeIn = 500ms});
    };
    addLabel("temperature", temperature + "°C", icon.top() + 2, 19);
    addLabel("corvenaW", "Corvena", icon.top() + 25, 12);
}

} // namespace

std::optional<Weather> readWeather(const QByteArray& answer) {
    // Text that is not JSON gives a null document, whose lookups yield undefined values instead of
    // failing.
    const QJsonDocument json = QJsonDocument::fromJson(answer);
    const auto icon = textOf(json["weather"][0]["icon"]);
    const auto degrees = numberOf(json["main"]["temp"]);
    // Both values are required. The cut counts sign and point as characters: the text 21.37
    // becomes 21.3, and -3.25 becomes -3.2.
    return icon && degrees ? std::optional(Weather{*icon, numberText(*degrees).left(4)}) : std::nullopt;
}

void getWeatherInfo(const PagePart& page, const Item& parent) {
    const Settings& settings = page.app.settings;
    const auto onAnswer = [&page, &settings, parent](const QByteArray& body) {
        const auto weather = readWeather(body);
        if (!weather)
            return;
        page.visit.download(settings.weatherIcons + "img/w/" + weather->icon + ".png", iconFile(),
                            [&page, parent, temperature = weather->temperatureNow](Download outcome) {
                                if (outcome == Download::Stored)
                                    showWeatherInfo(page, parent, temperature);
                            });
    };
    request(page, {.address = settings.weatherApi + "data/2.5/weather?q=" + settings.weatherTown +
                              "&units=metric&appid=" + settings.weatherKey,
                   .onAnswer = onAnswer});
}

} // namespace corvena
