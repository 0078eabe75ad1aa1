/*
 * Loads the SVG templates from the program's resources once, and turns a template into plain SVG
 * each time a drawing is painted. An Expander picks the alternatives with a generator seeded by
 * the drawing, pulls in the templates it uses, and fills in the colours at the end. Qt's SVG
 * renderer then draws the result. Because each painting starts a new Expander, equal fields give
 * equal pictures.
 */
#include "drawing.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <map>
#include <random>

namespace corvena::publisher::pictures {
namespace {

struct Template {
    QString openingTag;
    QString body;
};

std::map<QString, Template> loadTemplates() {
    const QString root = ":/pictures/art/";
    std::map<QString, Template> loaded;
    for (QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString svg = QString::fromUtf8(file.readAll());
        // The first ">" is taken as the end of the svg tag, so a template has to begin with that
        // tag: an XML declaration or a comment before it would be mistaken for it.
        const qsizetype bodyStart = svg.indexOf('>') + 1;
        // ":/pictures/art/sky/cloud.svg" is stored as "sky/cloud". The name ends at its first dot.
        loaded[file.fileName().mid(root.size()).section('.', 0, 0)] = {
            .openingTag = svg.left(bodyStart), .body = svg.left(svg.lastIndexOf("</svg>")).mid(bodyStart)};
    }
    return loaded;
}

const std::map<QString, Template>& templates() {
    // A static local is initialised once, even when several threads arrive together, and is only
    // read afterwards.
    static const auto all = loadTemplates();
    return all;
}

// Calls `replacement` once per match, from left to right, and does not scan what it returns. That
// fixed order keeps the rolls of the dice repeatable.
template <typename Replacement>
QString replaceEach(const QString& text, const QRegularExpression& pattern, Replacement replacement) {
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        result += replacement(match);
        copied = match.capturedEnd();
    }
    return result += QStringView(text).sliced(copied);
}

/// Turns a template into plain SVG.
class Expander {
public:
    Expander(Light light, unsigned seed) : light_(light), dice_(seed) {}

    QString document(const QString& name) {
        // Colours come last, so that a "$name" may stand in an alternative or in a used template.
        static const QRegularExpression colourName(R"(\$(\w+))");
        const QString body = replaceEach(expand(name), colourName, [this](const auto& match) {
            return colour(match.capturedView(1), light_).name();
        });
        return templates().at(name).openingTag + body + "</svg>";
    }

private:
    QString expand(const QString& name) {
        static const QRegularExpression choice(R"(\{([^}]*)\})");
        static const QRegularExpression byLight(R"(\[([^\]]*)\])");
        static const QRegularExpression use(R"re(<use href="([^"]*)"([^>]*)/>)re");

        QString svg = templates().at(name).body;
        // The order of the three passes matters. Choices come first, so an alternative may hold a
        // light's brackets or decide the name in a use element. Used templates are expanded in the
        // last pass and carry on with the same dice, so two uses of one template can differ. An
        // unknown name throws from at().
        svg = replaceEach(svg, choice, [this](const auto& match) { return choose(match.captured(1)); });
        svg = replaceEach(svg, byLight, [this](const auto& match) { return forLight(match.captured(1)); });
        return replaceEach(svg, use, [this](const auto& match) {
            const QString used = match.captured(1);
            return used.isEmpty() ? QString() : "<g" + match.captured(2) + ">" + expand(used) + "</g>";
        });
    }

    QString choose(const QString& choice) {
        // "10..40" rolls 31 sides, giving 0 to 30, and adds 10, so both ends can occur. Reordering
        // or adding choices in a template shifts all later rolls.
        if (const QStringList ends = choice.split(".."); ends.size() == 2) {
            const int lowest = ends.first().toInt();
            return QString::number(lowest + roll(ends.last().toInt() - lowest + 1));
        }
        const QStringList alternatives = choice.split('|');
        return alternatives.at(roll(alternatives.size()));
    }

    QString forLight(const QString& choice) const {
        const QStringList alternatives = choice.split('|');
        if (light_ == Light::Night)
            return alternatives.last();
        // Dawn and sunset take the middle of three alternatives. With only two they count as day,
        // as noon and afternoon do.
        const bool twilight = light_ == Light::Dawn || light_ == Light::Sunset;
        return alternatives.at(twilight && alternatives.size() == 3 ? 1 : 0);
    }

    // The standard distributions may differ between libraries, and the pictures must not.
    int roll(qsizetype sides) { return static_cast<int>(dice_() % sides); }

    Light light_;
    std::mt19937 dice_;
};

} // namespace

void Drawing::paint(QPainter& painter, const QRectF& bounds) const {
    painter.save();
    if (mirrored) {
        // Together the two steps map x to left + right - x, so the bounds land on themselves:
        // between 0 and 400, 100 goes to 300.
        painter.translate(bounds.left() + bounds.right(), 0);
        painter.scale(-1, 1);
    }
    QSvgRenderer(Expander(light, seed).document(name).toUtf8()).render(&painter, bounds);
    painter.restore();
}

QStringList drawingsIn(const QString& folder) {
    // The slash keeps a folder from matching another whose name merely starts the same. The order
    // comes from the map's sorted keys.
    const QString prefix = folder + '/';
    QStringList names;
    for (const auto& [name, svg] : templates()) {
        if (name.startsWith(prefix))
            names << name;
    }
    return names;
}

} // namespace corvena::publisher::pictures
