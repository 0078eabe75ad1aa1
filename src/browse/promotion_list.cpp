/*
 * Turns promotions into list rows and hands a tapped one to the business page through mydata. The
 * promotions must be set before the downloads start, because those work on the entries made from
 * them. Rows and promotions keep the same order, so a row's index also finds its promotion.
 */
#include "browse/promotion_list.h"

#include "core/text_rules.h"

namespace corvena {
namespace {

/// A promotion's own picture takes the place of the business's in the cache; a retry settles for the latter.
Thumbnail thumbnailOf(const App& app, const Promotion& promotion) {
    RemotePicture picture = photo_cache::businessThumbnail(app, promotion.id);
    const QString businessAddress = withoutTls(picture.address);
    // Only the address changes here, so the picture keeps the place of the business's thumbnail.
    // Without a capital L in the reference, the first try and the retry use the same address.
    picture.address = promotion.photoReference.contains(u'L')
                          ? photo_cache::promotionPicture(app, promotion.id, u'L').address
                          : businessAddress;
    return {picture, businessAddress};
}

} // namespace

QString islandCaption(QString word) {
    if (word.startsWith(u'a'))
        return "Corvena & Quilena";
    // Words with other initials pass unchanged. So does an empty word, which never reaches the
    // access to its first character.
    if (word.startsWith(u'c') || word.startsWith(u'q'))
        word[0] = word[0].toUpper();
    return word;
}

void PromotionList::setPromotions(std::vector<Promotion> promotions) {
    promotions_ = std::move(promotions);
    std::vector<PictureList::Entry> entries;
    entries.reserve(promotions_.size());
    for (const Promotion& promotion : promotions_)
        entries.push_back({promotion.name + "\n*" + promotion.headline + "*\n(" +
                               islandCaption(promotion.islandWord) + u')',
                           thumbnailOf(app, promotion)});
    list_.setEntries(std::move(entries));
}

void PromotionList::downloadSomeFotos(std::function<void(int)> onStep, Action onShown) {
    list_.loadThumbnails(loader_, std::move(onStep));
    visit.after(500ms, [this] { list_.createListData(); });
    visit.after(800ms, [this, onShown = std::move(onShown)] {
        list_.createMenu(
            {.name = "listCompanies", .rect = area_, .onSelect = [this](int index) { selectItem(index); }});
        callIfSet(onShown);
    });
    // The last update waits longer for longer lists: 10 rows give 7300 ms.
    visit.after(5300ms + count() * 200ms, [this] { list_.listUpdate(); });
}

void PromotionList::leaveFor(const QString& name) {
    mydata.lastAdv.reset();
    mydata.lastSelect = 1;
    gotoScene(name, Effect::CrossFade);
}

void PromotionList::selectItem(int index) {
    const Promotion& promotion = promotions_[index];
    // The index counts from 0 and mydata from 1, so the third row is stored as 3.
    mydata.changeItem = mydata.lastSelect = index + 1;
    mydata.choice3ID = promotion.id;
    mydata.nextTitle = mydata.choice3 = promotion.name;
    mydata.lat = promotion.lat;
    mydata.lon = promotion.lon;
    mydata.acc = promotion.acc;
    gotoScene(scene::businessDetail, Effect::CrossFade);
}

} // namespace corvena
