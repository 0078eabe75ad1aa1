/*
 * Turns theme files into styles and icon tables and finds them again by name. Each kind's style
 * starts from the theme's base, which itself starts from the defaults in Style, so a file states
 * only what differs.
 */
#include "platform/controls/theme.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace corvena {
namespace {

// `style` arrives as the fallback: an absent key leaves its value alone, and so does a number or
// font of the wrong JSON type.
Style readStyle(const QJsonObject& json, Style style) {
    const auto color = [&](const char* key, QColor& value) {
        if (json.contains(key))
            value = QColor(json[key].toString());
    };
    color("fill", style.fill);
    color("ink", style.ink);
    color("accent", style.accent);
    color("outline", style.outline);
    style.radius = json["radius"].toDouble(style.radius);
    style.padding = json["padding"].toDouble(style.padding);
    style.font = json["font"].toString(style.font);
    style.fontSize = json["fontSize"].toInt(style.fontSize);
    return style;
}

} // namespace

void Themes::load(const QString& name) {
    const auto file = files_.read(File::resource("themes/" + name + "/theme.json"));
    const QJsonObject json = QJsonDocument::fromJson(file.value_or(QByteArray())).object();
    // The theme is still added below, so its name is found later and yields default styles.
    if (json.isEmpty())
        qWarning() << "The theme" << name << "is missing or unreadable; the installation is broken.";

    Theme theme{.name = name, .iconFont = json["iconFont"].toString()};
    const Style base = readStyle(json["base"].toObject(), {});
    const QJsonObject styles = json["styles"].toObject();
    for (const QString& kind : styles.keys())
        theme.styles.insert(kind, readStyle(styles[kind].toObject(), base));
    const QJsonObject icons = json["icons"].toObject();
    for (const QString& frame : icons.keys())
        theme.icons.insert(frame.toInt(), icons[frame].toObject().toVariantMap());
    themes_.push_back(std::move(theme));
}

// The reference points into `themes_`, whose elements a later load() can move, so themes are
// loaded before controls are made.
const Theme& Themes::operator[](const QString& name) const {
    static const Theme plain;
    const auto found = std::ranges::find(themes_, name, &Theme::name);
    return found != themes_.end() ? *found : themes_.empty() ? plain : themes_.front();
}

} // namespace corvena
