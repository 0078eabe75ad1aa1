#pragma once

#include "platform/scene.h"
#include "platform/timers.h"

#include <map>
#include <memory>
#include <optional>

namespace corvena {

class Platform;

/// Shows one scene at a time and runs the changes between them:
/// old `willHide`, new `create` if needed, new `willShow`, the transition, old `didHide`, new `didShow`.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    static constexpr Millis usualTransition = 500ms;

    explicit SceneManager(Platform& platform);
    ~SceneManager();

    void add(const QString& name, Factory factory);
    /// The scene that opens for a name that no scene bears.
    void setFallback(const QString& name) { fallback_ = name; }
    /// Whether the view of a scene that is left is discarded, to be created again on its next visit.
    void setRebuild(bool rebuild) { rebuild_ = rebuild; }

    /// Constructs the scene if this run hasn't yet, without showing it.
    void load(const QString& name);

    /// The change starts once the running handler has returned, or when the running transition has ended.
    /// Of several waiting changes the last wins; one to the scene just arriving is dropped.
    void gotoScene(const QString& name, Effect effect, Millis duration = usualTransition);

    /// Ends the visit and the scenes, while what they refer to still exists.
    void shutDown();

    [[nodiscard]] bool has(const QString& name) const { return slots_.contains(name); }
    [[nodiscard]] const QString& current() const { return current_; }
    /// Whether the current scene is fully shown and no change is waiting.
    [[nodiscard]] bool isSettled() const { return visit_ && !inTransition_ && !waiting_; }

private:
    struct Slot {
        Factory factory;
        std::unique_ptr<Scene> scene;
        Item view;
    };
    struct Change {
        QString name;
        Effect effect;
        Millis duration;
    };

    void startWaitingChange();
    void finishHide(Slot& slot) const;

    Platform& platform_;
    Timers timers_;
    std::map<QString, Slot> slots_;
    QString fallback_;
    QString current_;
    std::unique_ptr<Visit> visit_;
    std::optional<Change> waiting_;
    bool inTransition_ = false;
    bool rebuild_ = false;
};

} // namespace corvena
