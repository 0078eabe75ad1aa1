#pragma once

#include "patterns/detail_page.h"

namespace corvena {

struct GalleryRun {
    /// On its first visit of a run the gallery neither retries a photo nor reports one that failed.
    bool visited = false;
};

/// The island's photos, which turn by themselves.
class PhotoGallery : public DetailPage {
public:
    PhotoGallery(App& app, Visit& visit, GalleryRun& run);

    static void load(App& app, const GalleryRun&);
    void didShow();

private:
    void announce();
    void createTopButtons();
    void downloadBatch();
    void showFotos();
    void createNavigation();
    void startAutoScroll(int direction);
    void autoScroll(int direction);
    [[nodiscard]] qreal navigationTop() const { return layout.screen.bottom() - 95; }
    [[nodiscard]] QRectF pagerRect() const;

    const bool reportsFailures_;
    const std::vector<RemotePicture> photos_;
    std::vector<int> failures_;
    ProgressBar progress_;
    Pager pager_;
    int page_ = 1;
    int loadSequence_ = 1;
    Timer autoAdvance_;
    bool held_ = false;
};

} // namespace corvena
