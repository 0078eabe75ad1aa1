/*
 * Declares a page that owns the record, addresses and position of one business, while its photo
 * and button parts draw into its scroll view and the buttons read the record by reference.
 */
#pragma once

#include "browse/detail/action_buttons.h"
#include "browse/detail/business_photos.h"
#include "patterns/detail_page.h"

namespace corvena {

/// The page of one business. It requests the records and times the parts that show them.
class BusinessDetail : public DetailPage {
public:
    BusinessDetail(App& app, Visit& visit);

    void didShow();

private:
    void createTitle();
    void createTopButtons();
    void requestRecords();
    void receiveBusiness(const QByteArray& body);
    void promoGetListener(const QByteArray& body);
    void createText1();
    void findMap();
    void coverPage(bool covered);
    void findMap2(const std::optional<Destination>& destination);
    [[nodiscard]] qreal buttonsTop() const { return photos_.pager.rect().bottom() + 12; }

    // Declared before photos_, which is built inside its content; members are initialised in this
    // order.
    ScrollView scrollView_;
    BusinessRecord business_;
    std::vector<AddressRecord> addresses_;
    std::optional<Destination> mainDestination_;
    BusinessPhotos photos_;
    ActionButtons buttons_;
    int recordFailures_ = 0;
};

} // namespace corvena
