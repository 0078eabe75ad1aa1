#pragma once

#include "platform/display/item.h"

namespace corvena {

class Visit;

/// One screen of the app. It is constructed when it is first opened and then lives for the whole run.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    /// Draws what may be kept from one visit to the next. What is put into `view` goes with it.
    virtual void create(const Item& /*view*/) {}
    /// Before the transition. The visit lasts until `willHide` has returned.
    virtual void willShow(Visit& /*visit*/) {}
    virtual void didShow(Visit& /*visit*/) {}
    virtual void willHide() {}
    virtual void didHide() {}
    /// The view is about to be discarded.
    virtual void destroy() {}
};

/// How the new scene comes on screen.
enum class Effect { None, CrossFade, FromTop, FromBottom, FromLeft, FromRight };

} // namespace corvena
