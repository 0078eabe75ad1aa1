#pragma once

#include "catalogue/catalogue.h"
#include "patterns/page.h"

namespace corvena {

inline constexpr int beachesEntryId = 101;
inline constexpr int photosEntryId = 102;

/// The icon follows the position, from 1. Quilena skips the icons of the categories that only Corvena has.
[[nodiscard]] int gridIconFrame(int position, int provincia);

struct CategoryGridHandlers {
    std::function<bool(const QString& id)> isPromoted;
    /// The grid was touched or built anew.
    Action onDisturbed;
    /// A tap has counted; its entry is in `choiceID` and `choice1`.
    Action onChosen;
};

/// The island's categories and the two extra entries, in a window that is dragged sideways.
class CategoryGrid : public PagePart {
public:
    CategoryGrid(const PagePart& page, CategoryGridHandlers handlers)
        : PagePart(page), handlers_(std::move(handlers)) {}

    /// Reads the entries and builds the window; the icons follow 650 ms later.
    void createItemWindow();

private:
    void readMenuChoices();
    void createItems();
    void createItem(int position);
    void selectItem(int position, const Touch& touch);
    /// The share of the window's content for a position.
    [[nodiscard]] QRectF cell(int position) const;

    CategoryGridHandlers handlers_;
    /// By position, from 1; none where a category has no title, which leaves its position empty.
    std::vector<std::optional<CatalogueEntry>> slots_;
    ScrollView window_;
    Timer dragRest_;
    bool dragOn_ = false;
};

} // namespace corvena
