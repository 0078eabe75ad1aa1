#pragma once

#include "browse/detail/business_records.h"
#include "patterns/detail_page.h"

namespace corvena {

/// The row of four buttons under the photos: call, e-mail, web site and directions.
class ActionButtons : public PagePart {
public:
    static constexpr qreal side = 50;

    /// `business` is read at each press, and is empty until its record has come.
    ActionButtons(DetailPage& page, const BusinessRecord& business, Action findMap)
        : PagePart(page), page_(page), business_(business), findMap_(std::move(findMap)) {}

    void create4buttons(const Item& parent, qreal top);
    /// Dims the e-mail and the web button where the business has no such address.
    void dim() const;

private:
    void gotoTel() const;
    void gotoMailto() const;
    void gotoWeb() const;

    DetailPage& page_;
    const BusinessRecord& business_;
    Action findMap_;
    Item email_;
    Item web_;
};

} // namespace corvena
