#pragma once

#include "platform/files.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace corvena {

[[nodiscard]] inline File databaseFile() {
    return File::document("kelmor.sqlite");
}

/// What the name of the copy ends in that a writer fills before it takes the file's place.
inline constexpr auto draftSuffix = "-draft";

/// For reading; throws when the file is missing. Even a reader asks for write access, since it may have to
/// roll back what a killed sync of an earlier version left half done in the file itself.
[[nodiscard]] SQLite::Database openDatabase(const Files& files);

/// False for a file that is missing, or merely busy or unreadable.
[[nodiscard]] bool isCorrupt(const Files& files);

} // namespace corvena
