#include "catalogue/catalogue.h"

#include "catalogue/database_file.h"
#include "platform/action.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>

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
    // The catalogue is never written in place: a copy of it is, and then takes its place whole once it is on
    // the disk. So a reader never waits for the writer nor sees half of what it writes, and a kill or a power
    // cut at any moment leaves either the old catalogue or the new one.
    const QString path = files_.path(databaseFile());
    const QString draft = path + draftSuffix;
    QFile::remove(draft); // Left by a run that was ended.
    try {
        if (!isCorrupt(files_) && QFile::exists(path)) {
            SQLite::Database catalogue = openDatabase(files_);
            SQLite::Statement copy(catalogue, "VACUUM INTO ?");
            copy.bind(1, draft.toStdString());
            copy.exec();
        }
        SQLite::Database database(draft.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // What a failed statement undoes is kept in memory; after a failure the draft is thrown away.
        database.exec("PRAGMA journal_mode = MEMORY");
        SQLite::Transaction transaction(database);
        refill(database, table, records, beforeRecord);
        transaction.commit();
    } catch (const SQLite::Exception&) {
        QFile::remove(draft);
        return false;
    }
    // A journal of the file that the draft replaces would be played back into the draft. Nobody writes in the
    // file itself any more; the copy above played back any that an earlier version left there.
    QFile::remove(path + "-journal");
    if (std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(draft);
        return false;
    }
    return syncFolder(files_.folder(Folder::Documents));
}

} // namespace corvena
