#pragma once

#include "platform/files.h"

namespace corvena {

/// The resource that holds an intro or help text in one language.
[[nodiscard]] inline File textFile(const QString& name, const QString& lang) {
    return File::resource("Documents/" + name + u'_' + lang + ".txt");
}

/// Empty when the file is missing.
[[nodiscard]] inline QString readTextFile(const Files& files, const QString& name, const QString& lang) {
    return QString::fromUtf8(files.read(textFile(name, lang)).value_or(QByteArray()));
}

} // namespace corvena
