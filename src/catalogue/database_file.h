#pragma once

#include "platform/files.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace corvena {

[[nodiscard]] inline File databaseFile() {
    return File::document("kelmor.sqlite");
}

/// Throws when the file is missing and `create` is off. Even a reader asks for write access,
/// since it may have to roll back what a killed sync left half done.
[[nodiscard]] SQLite::Database openDatabase(const Files& files, bool create);

/// False for a file that is missing, or merely busy or unreadable.
[[nodiscard]] bool isCorrupt(const Files& files);

} // namespace corvena
