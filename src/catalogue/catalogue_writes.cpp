#include "catalogue/catalogue.h"

#include "catalogue/database_file.h"
#include "platform/action.h"

#include <QFile>

#include <sqlite3.h>

namespace corvena {
namespace {

const char* declaredType(ColumnKind kind) {
    return kind == ColumnKind::Text ? "" : kind == ColumnKind::Number ? " INTEGER" : " INTEGER PRIMARY KEY";
}

/// "(a, b, c)", with each column written by `write`.
template <class Write>
std::string columnList(const TableLayout& table, Write write) {
    std::string list;
    for (const Column& column : table.columns)
        list += (list.empty() ? "(" : ", ") + std::string(write(column));
    return list + ")";
}

/// False for a record without its key, which SQLite would otherwise number by itself.
bool bind(SQLite::Statement& insert, const TableLayout& table, const Record& record) {
    int index = 0;
    for (const Column& column : table.columns) {
        ++index;
        if (column.kind == ColumnKind::Number) {
            if (const auto number = record.number(column.position))
                insert.bind(index, *number);
        } else if (column.kind != ColumnKind::AutomaticKey) {
            if (const auto text = record.exact(column.position))
                insert.bind(index, text->toStdString());
            else if (column.kind == ColumnKind::ServerKey)
                return false;
        }
    }
    return true;
}

void refill(SQLite::Database& database, const TableLayout& table, const std::vector<Record>& records,
            const std::function<void(int)>& beforeRecord) {
    const std::string name = table.name;
    const auto declaration = [](const Column& column) {
        return column.name + std::string(declaredType(column.kind));
    };
    database.exec("DROP TABLE IF EXISTS " + name);
    database.exec("CREATE TABLE " + name + columnList(table, declaration));
    if (table.alongside)
        database.exec(table.alongside);

    SQLite::Statement insert(database, "INSERT INTO " + name + " VALUES " +
                                           columnList(table, [](const Column&) { return "?"; }));
    int number = 0;
    for (const Record& record : records) {
        callIfSet(beforeRecord, ++number);
        insert.clearBindings();
        if (!bind(insert, table, record))
            continue;
        const int result = insert.tryExecuteStep();
        if (result != SQLITE_DONE && result != SQLITE_CONSTRAINT && result != SQLITE_MISMATCH)
            throw SQLite::Exception(database.getHandle(), result);
        insert.tryReset();
    }
}

} // namespace

bool Catalogue::replace(const TableLayout& table, const std::vector<Record>& records,
                        const std::function<void(int)>& beforeRecord) const {
    if (isCorrupt(files_))
        for (const char* suffix : {"-journal", ""})
            QFile::remove(files_.path(databaseFile()) + suffix);
    try {
        SQLite::Database database = openDatabase(files_, true);
        SQLite::Transaction transaction(database);
        refill(database, table, records, beforeRecord);
        transaction.commit();
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

} // namespace corvena
