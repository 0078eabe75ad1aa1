/*
 * Lists the texts, pictures and named controls that can be seen, by walking the live item tree
 * from the content item down. Pending layout is finished first, since the walk reads positions and
 * sizes as they stand. Items are measured in the content item's coordinates and cut to a window
 * that narrows at clipping parents.
 */
#include "platform/display/inspector.h"

#include "platform/display/picture_item.h"
#include "platform/display/stage.h"

namespace corvena {
namespace {

bool showsWords(const QQuickItem& item) {
    return (item.inherits("QQuickText") && !item.property("isGlyph").toBool()) ||
           item.inherits("QQuickTextInput");
}

bool isCut(const QQuickItem& text) {
    if (!text.inherits("QQuickText"))
        return false; // A field scrolls what is wider than itself.
    constexpr qreal tolerance = 0.5;
    const auto number = [&](const char* name) { return text.property(name).toReal(); };
    const qreal room = text.height() - number("topPadding") - number("bottomPadding");
    return text.property("truncated").toBool() || number("contentWidth") > text.width() + tolerance ||
           number("contentHeight") > room + tolerance;
}

struct Inspection {
    const QQuickItem* origin;
    const QQuickItem* alertLayer;
    ScreenContent found;

    void walk(const QQuickItem& item, QRectF window) {
        // Counted ahead of the visibility test, and the walk goes on below hidden items, so that
        // the count takes them in.
        ++found.itemCount;
        const QRectF rect = item.mapRectToItem(origin, QRectF({}, item.size()));
        if (const QRectF visible = rect & window;
            item.isVisible() && visible.width() > 0.01 && visible.height() > 0.01) {
            const auto note = [&](std::vector<Sighting>& list, const QString& what, bool cut = false) {
                if (!what.isEmpty())
                    list.push_back({what, rect, visible, alertLayer->isAncestorOf(&item), cut});
            };
            note(found.controls, item.objectName());
            if (const auto* picture = qobject_cast<const PictureItem*>(&item))
                note(found.images, picture->fileName());
            else if (showsWords(item))
                // A soft hyphen is seen only where a word breaks, and then as a hyphen at the line's end.
                note(found.texts, item.property("text").toString().remove(QChar::SoftHyphen), isCut(item));
        }
        // The item is noted before its own clip applies. `window` is a copy, so it narrows for the
        // children and not for siblings: in a clip from 0 to 100, a child from 80 to 130 is
        // visible from 80 to 100.
        if (item.clip())
            window &= rect;
        for (const QQuickItem* child : item.childItems())
            walk(*child, window);
    }
};

} // namespace

ScreenContent inspect(const Display& display) {
    finishLayout(display);
    const QQuickItem* origin = Stage::of(display.sceneLayer())->content().native();
    Inspection inspection{origin, display.alertLayer().native(), {}};
    // The screen's origin may be negative, so items in the margins around the content are found
    // too.
    inspection.walk(*origin, display.metrics().screen);
    return std::move(inspection.found);
}

void finishLayout(const Display& display) {
    forEachItem(*Stage::of(display.sceneLayer())->contentItem(),
                [](QQuickItem& item) { item.ensurePolished(); });
}

} // namespace corvena
