#pragma once

#include "core/photo_cache.h"
#include "patterns/list_loader.h"

namespace corvena {

/// A business or a beach, as a list knows it.
struct Place {
    QString id;
    QString name;
    std::optional<double> lat, lon;
    std::optional<double> acc; ///< The position's precision grade.
    bool promoted = false;
};

struct PlaceListSpec {
    RemotePicture (*thumbnail)(const App&, const QString& id);
    /// The line under the name; a place without a distance has no kilometres.
    std::function<QString(std::optional<double> kilometres)> distanceLine;
    bool showsBadges = false;
    bool reloadsOnPull = true;
    Action onRowPress;
    /// Called once the tapped place has been handed over in `mydata`.
    std::function<void(const Place&)> onChosen;
};

/// Rows of thumbnail, name and distance, sorted by distance while `nearMe` is on. Each scene has its own
/// moments for the steps, so they are separate calls.
class PlaceList : public PagePart {
public:
    PlaceList(const PagePart& page, PlaceListSpec spec) : PagePart(page), spec_(std::move(spec)) {}

    /// Takes the places in the server's order and measures their distances.
    void setPlaces(std::vector<Place> places);
    [[nodiscard]] int count() const { return static_cast<int>(places_.size()); }

    /// From the last fix, while location is on.
    void calculateDistances();
    void loadThumbnails(ListLoader& loader) const;
    /// Puts the rows in their order.
    void createListData();
    /// Does that, and makes the frame and the table, still empty.
    void createMenu();
    /// Inserts the rows, or draws them again so that thumbnails that have arrived show.
    void reloadTable() const { table_.setRowCount(static_cast<int>(rows_.size())); }

private:
    struct Row {
        size_t place;
        std::optional<double> kilometres;
    };

    void onRowRender(const Item& canvas, const Row& row) const;
    void choose(int index);

    PlaceListSpec spec_;
    std::vector<Place> places_;
    std::vector<std::optional<double>> kilometres_;
    std::vector<Row> rows_;
    TableView table_;
};

} // namespace corvena
