#pragma once

#include <vector>

namespace corvena {

/// The declared types are part of the format: they decide which texts equal which numbers in the joins.
enum class ColumnKind {
    Text,         ///< No declared type; bound as text.
    Number,       ///< INTEGER; bound as a number.
    ServerKey,    ///< INTEGER PRIMARY KEY; a record whose id is no whole number, or is taken, is left out.
    AutomaticKey, ///< INTEGER PRIMARY KEY, numbered by SQLite.
};

struct Column {
    const char* name;
    int position; ///< In the server's record; 0 for an automatic key.
    ColumnKind kind = ColumnKind::Text;
};

inline constexpr Column serverKey{"id", 1, ColumnKind::ServerKey};
inline constexpr Column automaticKey{"id", 0, ColumnKind::AutomaticKey};

/// A table of the catalogue database and how the server's records fill it.
struct TableLayout {
    const char* name;
    std::vector<Column> columns;
    /// A statement that runs in the same transaction.
    const char* alongside = nullptr;
};

} // namespace corvena
