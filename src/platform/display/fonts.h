#pragma once

#include "platform/files.h"

#include <QFont>

namespace corvena {

/// Turns the app's font names into fonts, loading each font file when it is first used.
class Fonts {
public:
    Fonts(const Files& files, QString defaultFont) : files_(files), defaultFont_(std::move(defaultFont)) {}

    /// `name` is a font file among the resources, `systemBoldFont`, a family of the system, or empty for the
    /// default font.
    [[nodiscard]] QFont font(const QString& name, int size) const;

private:
    [[nodiscard]] QFont load(const QString& name) const;

    const Files& files_;
    QString defaultFont_;
};

} // namespace corvena
