#pragma once

#include "patterns/list_loader.h"

namespace corvena {

/// A toolkit list of captions beside thumbnails, in the server's order. Its rows change only when they are
/// built: a row has its picture once its download has had its turn and the file is there.
class PictureList : public PagePart {
public:
    static constexpr qreal rowHeight = 80;

    struct Entry {
        QString caption;
        Thumbnail thumbnail;
    };

    explicit PictureList(const PagePart& page) : PagePart(page) {}

    void setEntries(std::vector<Entry> entries) { entries_ = std::move(entries); }
    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }

    /// `onStep` is told how many downloads have had their turn.
    void loadThumbnails(ListLoader& loader, std::function<void(int)> onStep = {});
    void createListData();
    /// The list fills the rectangle of `spec`, or as much of it as its rows need.
    void createMenu(ListSpec spec);
    void listUpdate();

    [[nodiscard]] const List& control() const { return list_; }

private:
    std::vector<Entry> entries_;
    List::Rows rows_;
    List list_;
    int cursor_ = 0;
};

} // namespace corvena
