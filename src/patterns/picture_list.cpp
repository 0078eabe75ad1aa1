/*
 * Turns captions and thumbnails into rows for a toolkit list. The loader's callback moves a cursor
 * forward, and a rebuild gives a row its picture only below that cursor. createMenu takes the rows
 * as they stand, so createListData has to run before it.
 */
#include "patterns/picture_list.h"

namespace corvena {

void PictureList::loadThumbnails(ListLoader& loader, std::function<void(int)> onStep) {
    loader.loadThumbnails(count(), [this, onStep = std::move(onStep)](int index) {
        cursor_ = index + 1;
        callIfSet(onStep, cursor_);
        return entries_[index].thumbnail;
    });
}

void PictureList::createListData() {
    const File placeholder = photo_cache::placeholder(app);
    rows_.clear();
    for (const auto& [caption, thumbnail] : entries_) {
        // Before the push, the size is the index of this row: a cursor of 3 lets rows 0 to 2 show
        // their files.
        const bool stored = std::ssize(rows_) < cursor_ && app.fuse1.fileExists(thumbnail.picture.file);
        rows_.push_back({caption, stored ? thumbnail.picture.file : placeholder});
    }
}

void PictureList::createMenu(ListSpec spec) {
    // Three rows need 3 * 80 + 2 = 242, so a height of 400 shrinks to 242 and one of 200 stays.
    spec.rect.setHeight(std::min(spec.rect.height(), rowHeight * count() + 2));
    spec.rows = rows_;
    spec.rowHeight = rowHeight;
    spec.fallbackImage = photo_cache::placeholder(app);
    list_ = controls.list(std::move(spec));
}

void PictureList::listUpdate() {
    createListData();
    list_.setRows(rows_);
}

} // namespace corvena
