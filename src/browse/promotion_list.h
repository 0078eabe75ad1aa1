#pragma once

#include "patterns/picture_list.h"

namespace corvena {

/// A business with a current promotion, as a promotion list knows it.
struct Promotion {
    QString id;
    QString name;
    QString headline;
    QString islandWord;
    QString photoReference;
    std::optional<double> lat, lon, acc;
};

/// An island word as a row shows it: capitalised, or both names for a word that begins with "a".
[[nodiscard]] QString islandCaption(QString word);

/// The rows of a promotion list, and what a tap on one hands over to the business page.
class PromotionList : public PagePart {
public:
    /// The list's top lies `top` below the screen's, and it ends at `bottom` at the latest.
    PromotionList(const PagePart& page, ListLoader& loader, qreal top, qreal bottom)
        : PagePart(page), loader_(loader), area_(layout.between(layout.screen.top() + top, bottom)) {}

    void setPromotions(std::vector<Promotion> promotions);
    [[nodiscard]] int count() const { return list_.count(); }

    /// Builds the list in steps. `onStep` follows the downloads; `onShown` comes with the list control.
    void downloadSomeFotos(std::function<void(int)> onStep = {}, Action onShown = {});

    /// Back and home leave this way.
    void leaveFor(const QString& name);

private:
    void selectItem(int index);

    ListLoader& loader_;
    QRectF area_;
    PictureList list_{*this};
    std::vector<Promotion> promotions_;
};

} // namespace corvena
