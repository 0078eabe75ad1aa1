#pragma once

#include "patterns/photo_pager.h"
#include "patterns/retries.h"

namespace corvena {

/// Fills the business page's pager: the promotion picture, the photos, and last the logo.
/// The pager is built again each time a picture has arrived.
class BusinessPhotos : public PagePart {
public:
    BusinessPhotos(const PagePart& page, const Item& parent, AlertOnce& networkError);

    void getNumberOfImages();
    /// `sizes` holds the letter of each size in which the promotion has a picture.
    void showPromoFoto(const QString& sizes);

    PhotoPager pager;

private:
    void downloadSomeFotos(int count);
    void downloadLogo();
    void showFotos();
    [[nodiscard]] Action showFotosAfter(Millis delay);

    AlertOnce& networkError_;
    const QString id_;
    const QChar iRes_;
    std::optional<File> promotion_;
    std::vector<File> photos_;
};

} // namespace corvena
