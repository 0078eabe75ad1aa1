/*
 * Opens the catalogue's SQLite file, and tells a damaged file from other troubles by the error
 * that SQLite gives.
 */
#include "catalogue/database_file.h"

#include <sqlite3.h>

namespace corvena {

SQLite::Database openDatabase(const Files& files) {
    return SQLite::Database(files.path(databaseFile()).toStdString(), SQLite::OPEN_READWRITE);
}

bool isCorrupt(const Files& files) {
    try {
        // The 1 ends the check at the first fault found.
        return openDatabase(files).execAndGet("PRAGMA quick_check(1)").getString() != "ok";
    } catch (const SQLite::Exception& error) {
        return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
    }
}

} // namespace corvena
