// The picture folders and the video.

#include "publisher/content.h"
#include "publisher/geography.h"
#include "publisher/map_drawing.h"
#include "publisher/pictures/pictures.h"
#include "publisher/routes.h"

#include <QBuffer>
#include <QFile>

#include <mutex>

namespace corvena::publisher {

namespace {

// Serves pictures painted on request, and a video read from disk. The groups of a route's pattern
// reach the paint functions as call.part(1) onwards, while part 0 is the path, which serves as the
// cache key. A paint function returns a null image when the picture doesn't exist, and painted()
// turns that into notFound(); other images are encoded and kept.
constexpr int galleryPictures = 15;

// L is the smallest size, and a letter other than L or M, such as the routes' H, gives the
// largest.
int sideOf(const QString& sizeLetter) {
    return sizeLetter == "L" ? 240 : sizeLetter == "M" ? 720 : 1080;
}

/// Neighbours in a list and in a pager get different seeds. Number 0 is a promotion's picture.
int seedOf(int id, int number) {
    // For id 3, pictures 1 and 2 get seeds 70 and 137.
    return id + 67 * number;
}

/// The handler that serves what `paint` gives, painting each path once. A null image is not found.
auto painted(QImage (*paint)(const Call&)) {
    return [paint](const Call& call) {
        // All painted routes share this one lambda, and so one cache; the full path as key keeps
        // their pictures apart. Entries stay until the program ends.
        static std::mutex mutex;
        static QHash<QString, Response> cache;
        const QString path = call.part(0);
        if (const std::scoped_lock lock(mutex); cache.contains(path))
            return cache.value(path);

        // Painting runs without the lock, so a slow picture doesn't hold up other paths. Requests
        // that miss the same path together each paint it, and the later insert replaces the
        // earlier one.
        const QImage image = paint(call);
        // Leaving before the insert keeps unknown paths out of the cache.
        if (image.isNull())
            return notFound();
        const bool isPng = path.endsWith(".png");
        Response response{.contentType = isPng ? "image/png" : "image/jpeg"};
        QBuffer buffer(&response.body);
        image.save(&buffer, isPng ? "PNG" : "JPEG", isPng ? -1 : 88);

        const std::scoped_lock lock(mutex);
        cache.insert(path, response);
        return response;
    };
}

const Business* businessOf(const Call& call) {
    return withId(content().businesses, call.part(1).toInt());
}

/// The route's groups are the owner, the picture's number and the size letter.
QImage numberedPhoto(const Call& call, const QString& motif, int id, int count) {
    // Numbers count from 1. Digits too long for an int become 0 and are thus refused as well.
    const int number = call.part(2).toInt();
    return number >= 1 && number <= count ? pictures::photo(motif, seedOf(id, number), sideOf(call.part(3)))
                                          : QImage();
}

QImage businessPhoto(const Call& call) {
    const Business* business = businessOf(call);
    return business ? numberedPhoto(call, business->category.motif, business->id, business->photos)
                    : QImage();
}

// A business without photos has no logo either.
QImage logo(const Call& call) {
    const Business* business = businessOf(call);
    if (!business || business->photos == 0)
        return {};
    return pictures::logo(business->name, business->category.motif, business->id, sideOf(call.part(2)));
}

QImage promotionPicture(const Call& call) {
    const Business* business = businessOf(call);
    if (!business || !business->promotion || !business->promotion->hasPicture)
        return {};
    return pictures::photo(business->category.motif, seedOf(business->id, 0), sideOf(call.part(2)));
}

// One number finds both, as an advert bears the id of its business. The second group is the
// slogan's language.
QImage advertPicture(const Call& call) {
    const Business* business = businessOf(call);
    const Advert* advert = withId(content().adverts, call.part(1).toInt());
    if (!business || !advert)
        return {};
    return pictures::advert(business->name, advert->slogan.in(call.part(2).toInt()), business->category.motif,
                            business->id);
}

QImage beachPhoto(const Call& call) {
    const Beach* beach = withId(content().beaches, call.part(1).toInt());
    return beach ? numberedPhoto(call, "beach", beach->id, beach->photos) : QImage();
}

QImage galleryPhoto(const Call& call) {
    static const QStringList motifs{"boat", "landscape", "beach", "landscape", "excursion"};
    const int island = call.part(1) == "corvena" ? 1 : 2;
    // The remainder picks the motif: picture 1 is a landscape, 5 a boat. It also keeps the index
    // valid for numbers that numberedPhoto() then refuses.
    return numberedPhoto(call, motifs[call.part(2).toInt() % motifs.size()], 1000 + island, galleryPictures);
}

QImage weatherIcon(const Call& call) {
    return pictures::weatherIcon(call.part(1));
}

// The key becomes a name, sought among the islands first, which are shown whole. A town gets a pin
// in a view 4.4 km wide.
QImage olderMap(const Call& call) {
    const QString name = geography().placeNamesByKey.value(call.part(1));
    for (const Island& island : geography().islands) {
        if (island.name == name)
            return mapImage(viewOf(island.coast));
    }
    for (const Town& town : geography().towns) {
        if (town.name == name)
            return mapImage(viewAround(town.point, 16));
    }
    return {};
}

// The file is read anew for each request, outside the picture cache.
Response video(const Call&) {
    QFile file(CORVENA_PUBLISHER_VIDEO);
    return file.open(QIODevice::ReadOnly) ? Response{.contentType = "video/mp4", .body = file.readAll()}
                                          : notFound();
}

} // namespace

// The order of groups in a pattern fixes the part() numbers its function reads, so a new group
// shifts those behind it.
Routes mediaRoutes() {
    return {
        {R"(anuncios/(\d+)/(\d+)_([LMH])\.jpg)", painted(businessPhoto)},
        {R"(anuncios/(\d+)/logo_([LMH])\.jpg)", painted(logo)},
        {R"(apps/promociones/(\d+)/1_P([LMH])\.jpg)", painted(promotionPicture)},
        {R"(apps/publicidad/advert_(\d+)_([1-4])\.jpg)", painted(advertPicture)},
        {R"(playas/(\d+)/(\d+)_([LMH])\.jpg)", painted(beachPhoto)},
        {R"(app/galeria/(corvena|quilena)/(\d+)_([LMH])\.jpg)", painted(galleryPhoto)},
        {R"(img/w/(\d\d[dn])\.png)", painted(weatherIcon)},
        {R"(apps/v40/maps/([A-Z-]+)\.jpg)", painted(olderMap)},
        {R"(apps/videos1/instructions\.mp4)", video},
    };
}

} // namespace corvena::publisher
