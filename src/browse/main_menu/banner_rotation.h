#pragma once

#include "browse/main_menu/adverts.h"
#include "patterns/page.h"

namespace corvena {

/// The banner under the logo, which shows the publisher's adverts in turn.
class BannerRotation : public PagePart {
public:
    /// The banner is drawn into `parent`. A tap leads nowhere while `isCovered` says so.
    BannerRotation(const PagePart& page, Item parent, std::function<bool()> isCovered)
        : PagePart(page), parent_(std::move(parent)), isCovered_(std::move(isCovered)) {}

    void showPlaceholder();
    /// `publicidadTry` counts the failures of the whole run: after three, no request is repeated any more.
    void checkPublicidadData(int& publicidadTry);

private:
    void showPublicidad(size_t next);
    void show(const Advert& advert);
    void draw(const File& image, double target);
    void onTapBanner();

    Item parent_;
    std::function<bool()> isCovered_;
    Item banner_;
    std::vector<Advert> publicidadData_;
    static constexpr double noTarget = -1;
    /// What the banner leads to while it shows `bannerImage_`, which it may still be waiting for.
    double bannerTarget_ = noTarget;
    QString bannerImage_;
};

} // namespace corvena
