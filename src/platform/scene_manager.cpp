/*
 * Runs scene changes one at a time. A request is only stored, and a zero timer starts it: the old
 * scene is told to hide, the new one gets its view and visit, and a second timer ends the
 * transition, then starts whatever was stored meanwhile. Input stays blocked between the two.
 */
#include "platform/scene_manager.h"

#include "platform/display/shapes.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/visit.h"

namespace corvena {
namespace {

void bringIn(const Item& view, Effect effect, Millis duration, QSizeF screen) {
    switch (effect) {
    case Effect::None:
        return;
    case Effect::CrossFade:
        return view.fadeIn(duration);
    case Effect::FromTop:
        return view.slideIn({0, -screen.height()}, duration);
    case Effect::FromBottom:
        return view.slideIn({0, screen.height()}, duration);
    case Effect::FromLeft:
        return view.slideIn({-screen.width(), 0}, duration);
    case Effect::FromRight:
        return view.slideIn({screen.width(), 0}, duration);
    }
}

} // namespace

SceneManager::SceneManager(Platform& platform) : platform_(platform), timers_(platform.clock) {}

SceneManager::~SceneManager() {
    shutDown();
}

void SceneManager::add(const QString& name, Factory factory) {
    slots_[name].factory = std::move(factory);
}

void SceneManager::load(const QString& name) {
    Slot& slot = slots_.at(name);
    if (!slot.scene)
        slot.scene = slot.factory();
}

void SceneManager::gotoScene(const QString& name, Effect effect, Millis duration) {
    const QString& target = has(name) ? name : fallback_;
    if (!has(target))
        return;
    // While B is arriving, a request for C and then one for B leaves nothing waiting.
    if (inTransition_ && target == current_) {
        waiting_.reset();
        return;
    }
    waiting_ = {target, effect, effect == Effect::None ? 0ms : duration};
    // Never at once: the caller usually belongs to the visit that the change ends.
    timers_.after(0ms, [this] { startWaitingChange(); });
}

void SceneManager::shutDown() {
    // Timers go first, as their callbacks hold slot pointers; the visit goes before the slot whose
    // view it was given.
    timers_.cancelAllTimers();
    visit_.reset();
    slots_.clear();
}

void SceneManager::startWaitingChange() {
    // Several requests leave several timers: the first takes the stored change, the rest find
    // none. During a transition the change stays stored until the end timer calls this again.
    if (inTransition_ || !waiting_)
        return;
    const Change change = *std::exchange(waiting_, std::nullopt);
    qCInfo(sceneLog) << current_ << "->" << change.name;
    inTransition_ = true;
    platform_.display.setInputBlocked(true);

    // The end timer keeps these pointers; adding to a std::map doesn't move its entries.
    Slot* leaving = visit_ ? &slots_.at(current_) : nullptr;
    Slot* arriving = &slots_.at(change.name);
    current_ = change.name;
    if (leaving) {
        leaving->scene->willHide();
        visit_.reset();
    }
    const bool reentry = leaving == arriving;
    // Finished now, before the view is shown again; with `leaving` null, the end timer won't hide
    // the scene just reopened.
    if (reentry)
        finishHide(*std::exchange(leaving, nullptr));

    load(current_);
    if (!arriving->view) {
        arriving->view = addGroup(platform_.display.sceneLayer());
        arriving->scene->create(arriving->view);
    }
    arriving->view.setVisible(true);
    arriving->view.toFront();
    visit_ = std::make_unique<Visit>(platform_, arriving->view);
    arriving->scene->willShow(*visit_);

    // A scene that opens itself has nothing to come in over.
    if (!reentry)
        bringIn(arriving->view, change.effect, change.duration, platform_.display.metrics().screen.size());
    timers_.after(change.duration, [this, leaving, arriving] {
        if (leaving)
            finishHide(*leaving);
        // Cleared before `didShow`, so that a request made there for this same scene isn't
        // dropped.
        inTransition_ = false;
        platform_.display.setInputBlocked(false);
        arriving->scene->didShow(*visit_);
        startWaitingChange();
    });
}

void SceneManager::finishHide(Slot& slot) const {
    slot.view.setVisible(false);
    slot.scene->didHide();
    if (rebuild_) {
        slot.scene->destroy();
        slot.view.remove();
    }
}

} // namespace corvena
