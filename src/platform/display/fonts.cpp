#include "platform/display/fonts.h"

#include "platform/display/text.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

namespace corvena {

QFont Fonts::font(const QString& name, int size) const {
    // Qt keeps a loaded font for the life of the process, so that is how long we remember it.
    static QHash<QString, QFont> loaded;
    const QString& key = name.isEmpty() ? defaultFont_ : name;
    if (!loaded.contains(key))
        loaded.insert(key, load(key));
    QFont font = loaded.value(key);
    font.setPixelSize(std::max(size, 1));
    font.setHintingPreference(QFont::PreferNoHinting); // Hinted widths would not scale with the window.
    return font;
}

QFont Fonts::load(const QString& name) const {
    if (name == systemBoldFont)
        return QFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), -1, QFont::Bold);
    const File file = File::resource(name);
    if (!files_.exists(file))
        return QFont(name);
    // The files of one family differ in weight and slant, which is how Qt picks among them.
    QFontDatabase::addApplicationFont(files_.path(file));
    const QRawFont face(files_.path(file), 16);
    return QFont(face.familyName(), -1, face.weight(), face.style() != QFont::StyleNormal);
}

} // namespace corvena
