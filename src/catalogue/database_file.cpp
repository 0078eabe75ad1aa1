#include "catalogue/database_file.h"

#include <sqlite3.h>

namespace corvena {

SQLite::Database openDatabase(const Files& files, bool create) {
    return SQLite::Database(files.path(databaseFile()).toStdString(),
                            SQLite::OPEN_READWRITE | (create ? SQLite::OPEN_CREATE : 0));
}

bool isCorrupt(const Files& files) {
    try {
        return openDatabase(files, false).execAndGet("PRAGMA quick_check(1)").getString() != "ok";
    } catch (const SQLite::Exception& error) {
        return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
    }
}

} // namespace corvena
