/*
 * Answers questions about the catalogue with SQL queries. They all run through selectSlots, which
 * opens the database, binds the parameters and turns an SQLite error into an empty result. On top
 * of it, select leaves out rows without a title. The methods build on these two, so to their
 * callers a failed query looks the same as one that found nothing.
 */
#include "catalogue/catalogue.h"

#include "catalogue/database_file.h"
#include "core/mydata.h"
#include "core/text_rules.h"

namespace corvena {
namespace {

/// Runs a query for an id and a title, giving none for a row whose title is null. Parameters are bound as
/// text, which is how ids and codes are stored. Titles are stored as the server sent them and read here to be
/// shown.
std::vector<std::optional<CatalogueEntry>> selectSlots(const Files& files, const std::string& sql,
                                                       const QStringList& parameters) {
    try {
        SQLite::Database database = openDatabase(files);
        // Declared after the database, the statement is destroyed before it, so it is finalized
        // while the connection is still open.
        SQLite::Statement query(database, sql);
        // SQLite numbers parameters from 1, the list from 0.
        for (int i = 0; i < parameters.size(); ++i)
            query.bind(i + 1, parameters[i].toStdString());
        std::vector<std::optional<CatalogueEntry>> rows;
        while (query.executeStep())
            rows.push_back(query.isColumnNull(1)
                               ? std::nullopt
                               : std::optional(CatalogueEntry{
                                     query.getColumn(0).getText(),
                                     fitForScreen(QString::fromStdString(query.getColumn(1).getString()),
                                                  TextBox::Lines)}));
        return rows;
    } catch (const SQLite::Exception&) {
        // Rows read before the error are dropped too, so a caller gets the whole result or none of
        // it.
        return {};
    }
}

/// The rows whose title is not null.
std::vector<CatalogueEntry> select(const Files& files, const std::string& sql,
                                   const QStringList& parameters) {
    std::vector<CatalogueEntry> entries;
    for (const auto& slot : selectSlots(files, sql, parameters))
        if (slot)
            entries.push_back(*slot);
    return entries;
}

// An entry marked 3 passes both filters and so appears on either island; any other island code,
// such as island::both, leaves the query unfiltered. The column has no table prefix, so just one
// of the joined tables may have it: SQLite rejects an ambiguous name.
std::string islandFilter(int provincia) {
    return provincia == island::corvena   ? " AND islas IN ('1', '3')"
           : provincia == island::quilena ? " AND islas IN ('2', '3')"
                                          : "";
}

} // namespace

bool Catalogue::exists() const {
    return files_.exists(databaseFile());
}

std::optional<qint64> Catalogue::storedVersion() const {
    // The id is selected twice because the helper expects a title in the second column and skips
    // rows where that is null.
    const auto rows = select(files_, "SELECT id, id FROM version", {});
    // The file is checked for corruption only if a row was found. The last row gives the version.
    return rows.empty() || isCorrupt(files_) ? std::nullopt : std::optional(rows.back().id.toLongLong());
}

std::vector<std::optional<CatalogueEntry>> Catalogue::categories(int langID, int provincia) const {
    return selectSlots(files_,
                       "SELECT t.id_categoria, t.titulo FROM categorias c"
                       " JOIN categorias_textos t ON c.id = t.id_categoria WHERE t.id_idioma = ?" +
                           islandFilter(provincia) + " ORDER BY c.orden",
                       {QString::number(langID)});
}

std::optional<QString> Catalogue::categoryTitle(const QString& categoryId, int langID) const {
    const auto rows = select(
        files_, "SELECT id_categoria, titulo FROM categorias_textos WHERE id_idioma = ? AND id_categoria = ?",
        {QString::number(langID), categoryId});
    // Should several rows match, the last one read supplies the title.
    return rows.empty() ? std::nullopt : std::optional(rows.back().title);
}

bool Catalogue::hasSubcategories(const QString& categoryId) const {
    // The id passes through a number first, and text that is not numeric becomes 0.
    const auto rows = select(files_, "SELECT id, id FROM subcategorias WHERE id_categoria = ?",
                             {numberText(categoryId.toDouble())});
    // The last row decides, and its id must be at least 1; one that is not a number reads as 0 and
    // does not count.
    return !rows.empty() && rows.back().id.toLongLong() >= 1;
}

std::vector<CatalogueEntry> Catalogue::subcategories(const QString& categoryId, int langID,
                                                     int provincia) const {
    const std::string filter = islandFilter(provincia);
    // These two categories have so many subcategories that they are looked up by name.
    const bool byName = !filter.empty() && (categoryId == u"8" || categoryId == u"24");
    // Sorting by name also needs an island filter: category 8 is sorted by name on corvena, but by
    // its stored order when no single island is chosen.
    return select(files_,
                  "SELECT t.id_subcategoria, t.nombre FROM subcategorias s"
                  " JOIN subcategorias_textos t ON s.id = t.id_subcategoria"
                  " WHERE t.id_idioma = ? AND s.id_categoria = ?" +
                      filter + (byName ? " ORDER BY t.nombre" : " ORDER BY s.orden"),
                  {QString::number(langID), categoryId});
}

} // namespace corvena
