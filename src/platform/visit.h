#pragma once

#include "platform/controls/toolkit.h"
#include "platform/lifetime.h"
#include "platform/network/http.h"
#include "platform/timers.h"

#include <vector>

namespace corvena {

class Platform;

/// One stay on a scene, from just before it comes on screen until it starts to leave. The visit owns the
/// timers, listeners, request handlers, items and objects of that stay, so none can touch the next scene.
class Visit : public Timers {
public:
    Visit(Platform& platform, const Item& view);
    ~Visit();

    /// The parent of whatever this visit draws; it lies over what the scene's `create` drew.
    [[nodiscard]] const Item& layer() const { return layer_; }
    [[nodiscard]] Toolkit& controls() { return controls_; }

    /// Ends with the visit, so that a server can't hold on to it.
    void get(const QString& address, AnswerHandler onAnswer);
    /// The download outlives the visit and still stores its file; only the handler doesn't.
    void download(const QString& address, const File& file, DownloadHandler onEnd);

    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    void onResume(Action action);
    void onResumeOrRotate(const Action& action);

    /// Makes an object that lives as long as the visit.
    template <class T, class... Args>
    T& make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        objects_.push_back(object);
        return *object;
    }

    /// Drops the pending timers and requests early; what is on screen stays.
    void stopWork();

private:
    Platform& platform_;
    Item layer_;
    Toolkit controls_;
    Lifetime requests_;
    std::vector<Call> calls_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::shared_ptr<void>> objects_;
};

} // namespace corvena
