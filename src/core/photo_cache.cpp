/*
 * Pairs the web address of a picture with the file it is cached in. The public functions choose
 * the root, the id and the picture's name, and one helper builds both halves from them, so address
 * and file cannot drift apart. Nothing is downloaded or written here.
 */
#include "core/photo_cache.h"

#include "core/app.h"
#include "core/text_rules.h"

namespace corvena::photo_cache {
namespace {

/// The server keeps `folder`/`id`/`name`, and the cache keeps it as `id`_`name`.
RemotePicture picture(const QString& folder, const QString& id, const QString& name, File file = {}) {
    // Only the file depends on this test; the address is built either way. Id 57 with 1_L.jpg
    // gives an address ending in 57/1_L.jpg and a file 57_1_L.jpg.
    if (isPlainFileName(id))
        file.name = id + u'_' + name;
    return {folder + id + u'/' + name, file};
}

QString photoName(int number, QChar size) {
    return QString::number(number) + u'_' + size + ".jpg";
}

} // namespace

File placeholder(const App& app) {
    const File copy = File::document(placeholderCopy);
    return app.fuse1.fileExists(copy) ? copy : File::resource(placeholderSource);
}

RemotePicture businessPhoto(const App& app, const QString& id, int number, QChar size) {
    return picture(app.mydata.serverImages, id, photoName(number, size));
}

RemotePicture businessLogo(const App& app, const QString& id) {
    return picture(app.mydata.serverImages, id, "logo_M.jpg");
}

RemotePicture promotionPicture(const App& app, const QString& id, QChar size) {
    return picture(app.mydata.promoImg2, id, QString("1_P%1.jpg").arg(size));
}

RemotePicture beachPhoto(const App& app, const QString& id, int number, QChar size) {
    // Beach and business photos are named alike, so the subfolder keeps beach 5 and business 5
    // from sharing one cached file.
    return picture(app.settings.publisher + "playas/", id, photoName(number, size),
                   {.subfolder = beachFolder});
}

RemotePicture galleryPhoto(const App& app, const QString& island, int number) {
    return picture(withoutTls(app.settings.publisher) + "app/galeria/", island, photoName(number, u'M'),
                   {.folder = Folder::Temporary});
}

} // namespace corvena::photo_cache
