#pragma once

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

namespace corvena {

/// A folder with the app's data folder deep inside it. While it exists it is also the home, temporary and
/// working folder of the process, so that whatever is written astray lands where it can be seen.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    [[nodiscard]] QString dataDir() const { return root_.filePath("a/b/c/data"); }
    /// Whatever lies outside the app's documents and temporary files.
    [[nodiscard]] QStringList strays() const { return straysIn(root_.path()); }

private:
    [[nodiscard]] QStringList straysIn(const QString& folder) const;

    QTemporaryDir root_;
    QString formerWorkingDir_;
    QHash<const char*, QByteArray> formerVariables_;
};

} // namespace corvena
