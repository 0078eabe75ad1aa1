/*
 * Reads a table straight from the file, past the catalogue's own rules for reading, so that tests
 * can compare what is really stored.
 */
#pragma once

#include <QStringList>

#include <SQLiteCpp/SQLiteCpp.h>

namespace corvena {

/// A table's declaration and then its rows, with texts quoted as in SQL. Empty when there is no such table.
[[nodiscard]] inline QStringList dumpTable(const QString& path, const std::string& table) {
    try {
        // SQLiteCpp opens read-only by default, so a missing file throws here instead of being
        // created.
        const SQLite::Database database(path.toStdString());
        SQLite::Statement rows(database, "SELECT * FROM " + table);
        QStringList columns;
        // A key column reads "id INTEGER KEY"; one without a type is its name alone, with the
        // blank trimmed off.
        SQLite::Statement declared(
            database, "SELECT trim(name || ' ' || type || iif(pk, ' KEY', '')) FROM pragma_table_info(?)");
        declared.bind(1, table);
        while (declared.executeStep())
            columns.append(declared.getColumn(0).getText());

        QStringList lines{columns.join(u',')};
        while (rows.executeStep()) {
            QStringList values;
            for (int i = 0; i < rows.getColumnCount(); ++i) {
                const SQLite::Column value = rows.getColumn(i);
                // The quotes tell the text '3' from the number 3.
                const QString form = value.isText() ? "'%1'" : "%1";
                values.append(form.arg(value.getText("NULL")));
            }
            lines.append(values.join(u','));
        }
        return lines;
    } catch (const SQLite::Exception&) {
        return {};
    }
}

} // namespace corvena
