/*
 * Moves the working folder and the home and temporary variables of the process into a temporary
 * tree, puts them back on destruction, and searches that tree for strays.
 */
#include "endurance/sandbox.h"

namespace corvena {

Sandbox::Sandbox() : formerWorkingDir_(QDir::currentPath()) {
    QDir().mkpath(dataDir());
    const QString home = root_.filePath("a/b/c");
    QDir::setCurrent(home);
    for (const char* name :
         {"HOME", "TMPDIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        formerVariables_.insert(name, qgetenv(name));
        qputenv(name, home.toLocal8Bit());
    }
}

Sandbox::~Sandbox() {
    QDir::setCurrent(formerWorkingDir_);
    for (const auto& [name, value] : formerVariables_.asKeyValueRange()) {
        // qgetenv gives a null array for an unset variable but an empty one for a variable set to
        // nothing, so both come back as they were.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

QStringList Sandbox::straysIn(const QString& folder) const {
    const QString data = dataDir() + u'/';
    QStringList strays;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = folder + u'/' + name;
        // Folders that lead to the data folder are searched, not reported. The added slash keeps a
        // stray "a/b/c/da" from passing for one of them.
        if (data.startsWith(path + u'/'))
            strays += straysIn(path);
        else if (path != data + "documents" && path != data + "tmp")
            strays += path;
    }
    return strays;
}

} // namespace corvena
