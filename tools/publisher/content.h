#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace corvena::publisher {

/// The language ids run from Spanish over English and German to Italian.
constexpr int spanish = 1;
constexpr int english = 2;
constexpr int languageCount = 4;

/// Island codes are sets: 1 is Corvena, 2 is Quilena and 3 is both.
constexpr int bothIslands = 3;

/// One text in the four languages.
struct Text {
    QStringList translations;

    /// Spanish for an unknown language, and for a text that is the same in all.
    [[nodiscard]] QString in(int language) const {
        return translations.value(language >= spanish ? language - 1 : 0, translations.value(0));
    }
};

struct Position {
    double lat = 0;
    double lon = 0;
};

struct Subcategory {
    int id = 0;
    int islands = 0;
    Text title;
};

struct Category {
    int id = 0;
    int islands = 0;
    Text title;
    /// These four are shared by the category's businesses.
    QString motif;
    QString summerHours;
    QString winterHours;
    Text note;
    QList<Subcategory> subcategories;
};

struct Address {
    QString street;
    QString town;
    QString phone;
    std::optional<Position> position;
};

struct Promotion {
    Text title;
    Text text;
    QString code;
    QColor ground;
    bool hasPicture = false;
};

struct Business {
    int id = 0;
    QString name;
    Category category;
    /// Its id is 0 in a category that has none.
    Subcategory subcategory;
    int islands = 0;
    int photos = 0;
    QString email;
    QString mobile;
    QString fax;
    bool hasSite = false;
    Address address;
    QList<Address> furtherAddresses;
    Text text;
    std::optional<Promotion> promotion;

    [[nodiscard]] QString description(int language) const {
        return text.in(language) + ' ' + category.note.in(language);
    }

    /// The address of its web site, without a scheme; empty when it has none.
    [[nodiscard]] QString site(const QString& host) const {
        return hasSite ? QString("%1/sites/%2/").arg(host).arg(id) : QString();
    }
};

struct Advert {
    /// That of the business advertised.
    int id = 0;
    bool leadsToSite = false;
    int seconds = 0;
    Text slogan;
};

struct Beach {
    int id = 0;
    QString name;
    QString area;
    Position position;
    int metres = 0;
    int photos = 0;
    Text text;
    Text areaText;
    Text facing;
    Text services;
    Text access;
};

struct Section {
    Text heading;
    Text text;
};

struct Page {
    Text title;
    Text lead;
    /// Paths from the root; the first heads the page.
    QStringList pictures;
    QList<Section> sections;
};

struct Content {
    QList<Category> categories;
    QList<Business> businesses;
    QList<Advert> adverts;
    QList<Beach> beaches;
    QList<Section> articles;
    QHash<QString, Page> pages;
};

/// The demo content, read on first use.
[[nodiscard]] const Content& content();

/// A file of the content folder.
[[nodiscard]] QByteArray contentFile(const QString& name);

template <typename Item>
[[nodiscard]] const Item* withId(const QList<Item>& items, int id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : &*found;
}

} // namespace corvena::publisher
