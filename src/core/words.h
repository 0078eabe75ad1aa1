#pragma once

#include <QString>

namespace corvena {

/// Language ids, as the publisher numbers them.
namespace language {
inline constexpr int spanish = 1;
inline constexpr int english = 2;
inline constexpr int german = 3;
inline constexpr int italian = 4;
inline constexpr int count = 4;
} // namespace language

/// One text in the four languages. Any other language gets the English one.
struct Words {
    const char* es;
    const char* en;
    const char* de;
    const char* it;

    [[nodiscard]] QString operator[](int langID) const {
        return langID == language::spanish   ? es
               : langID == language::german  ? de
               : langID == language::italian ? it
                                             : en;
    }
    [[nodiscard]] QString operator[](const QString& lang) const;
};

inline constexpr Words languageCodes{"es", "en", "de", "it"};

/// 0 for a code that is none of the four.
[[nodiscard]] inline int languageId(const QString& lang) {
    for (int id = 1; id <= language::count; ++id)
        if (languageCodes[id] == lang)
            return id;
    return 0;
}

inline QString Words::operator[](const QString& lang) const {
    return (*this)[languageId(lang)];
}

} // namespace corvena
