#pragma once

#include "browse/detail/business_records.h"
#include "patterns/page.h"

namespace corvena {

/// The row of four buttons under the photos: call, e-mail, web site and directions.
class ActionButtons : public PagePart {
public:
    static constexpr qreal side = 50;

    /// `business` is read at each press, and is empty until its record has come.
    ActionButtons(const PagePart& page, const BusinessRecord& business, Action openSite, Action findMap)
        : PagePart(page), business_(business), openSite_(std::move(openSite)), findMap_(std::move(findMap)) {}

    void create4buttons(const Item& parent, qreal top);
    /// Dims the e-mail and the web button where the business has no such address.
    void dim() const;

private:
    void gotoTel() const;
    void gotoMailto() const;
    void gotoWeb() const;

    const BusinessRecord& business_;
    Action openSite_;
    Action findMap_;
    Item email_;
    Item web_;
};

} // namespace corvena
