/*
 * Builds a row of four push buttons and, on release, opens a phone or mail address through the
 * launcher or calls back into the page. The buttons can be made before the business record has
 * come, but dim() must run again once it has.
 */
#include "browse/detail/action_buttons.h"

#include "browse/detail/contact_rules.h"
#include "platform/controls/push_button.h"

namespace corvena {

void ActionButtons::create4buttons(const Item& parent, qreal top) {
    const auto add = [&](int id, const QString& image, Action action) {
        // Ids 1 to 4 lie -1.5, -0.5, 0.5 and 1.5 steps from the middle. With a screen width and _W
        // of 400, a step is 92 and the centres are 62, 154, 246 and 338.
        const qreal centre = layout.screen.width() / 2 + (id - 2.5) * 0.23 * mydata._W;
        return addPushButton(parent, {.id = QString::number(id),
                                      .rect = {centre - side / 2, top, side, side},
                                      .defaultImage = appImage(image + ".png"),
                                      .pressedImage = appImage(image + "P.png"),
                                      .onRelease = std::move(action)});
    };
    add(1, "phoneIcon", [this] { gotoTel(); });
    email_ = add(2, "emailIcon", [this] { gotoMailto(); });
    web_ = add(3, "webIcon", [this] { gotoWeb(); });
    add(4, "goIcon", findMap_);
    dim();
}

void ActionButtons::dim() const {
    // This changes only the look; the handlers test the length of the address themselves.
    const auto alpha = [](const QString& address) { return address.size() < 3 ? 0.3 : 1; };
    email_.setAlpha(alpha(business_.email));
    web_.setAlpha(alpha(business_.web));
}

void ActionButtons::gotoTel() const {
    logEvent("menu4w", {{"tel", mydata.choice3ID}});
    if (const QString number = telNumber(business_); !number.isEmpty())
        app.platform.launcher.openUrl(telAddress(number));
}

void ActionButtons::gotoMailto() const {
    logEvent("menu4", {{"email", mydata.choice3ID}});
    if (business_.email.size() > 5)
        app.platform.launcher.openUrl(mailtoAddress(business_.email));
}

void ActionButtons::gotoWeb() const {
    if (business_.web.size() <= 4)
        return;
    // Both values are stored before openSite_() starts the scene change.
    mydata.anuncioWeb = business_.web;
    mydata.aTitle = business_.name.value_or(QString());
    openSite_();
}

} // namespace corvena
