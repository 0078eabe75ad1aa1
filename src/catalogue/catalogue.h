#pragma once

#include "catalogue/table_layout.h"
#include "core/record.h"
#include "platform/files.h"

#include <functional>

namespace corvena {

/// A category or subcategory, titled in one language.
struct CatalogueEntry {
    QString id;
    QString title;

    bool operator==(const CatalogueEntry&) const = default;
};

/// The catalogue database. Each call opens and closes the file. A missing or unreadable file or table
/// reads as no rows, and only `replace` creates anything.
class Catalogue {
public:
    explicit Catalogue(const Files& files) : files_(files) {}

    /// The mark that a first sync has run.
    [[nodiscard]] bool exists() const;
    /// Nothing also for a file that is corrupt anywhere.
    [[nodiscard]] std::optional<qint64> storedVersion() const;

    /// The grid's icons go by position, so a category without a title keeps its place as none.
    [[nodiscard]] std::vector<std::optional<CatalogueEntry>> categories(int langID, int provincia) const;
    [[nodiscard]] std::optional<QString> categoryTitle(const QString& categoryId, int langID) const;
    /// On any island, in any language.
    [[nodiscard]] bool hasSubcategories(const QString& categoryId) const;
    [[nodiscard]] std::vector<CatalogueEntry> subcategories(const QString& categoryId, int langID,
                                                            int provincia) const;

    /// Replaces one table whole, or leaves it as it was and answers false. A corrupt file is started afresh.
    /// `beforeRecord` is told the number, from 1, of each record about to be stored. It waits for the disk,
    /// so it belongs off the GUI thread; meanwhile the reads there see the catalogue as it was.
    bool replace(const TableLayout& table, const std::vector<Record>& records,
                 const std::function<void(int)>& beforeRecord = {}) const;

private:
    const Files& files_;
};

} // namespace corvena
