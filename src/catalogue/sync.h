#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/sync_step.h"
#include "platform/signals.h"

#include <map>

namespace corvena {

struct Answer;
struct App;

/// Runs sync steps, each at most once a run. They belong to no scene: their answers are stored whenever they
/// come, on the disk's thread, and each is told here once it is stored, in the order in which they came.
class Sync {
public:
    /// Of the five live steps together. Four empty tables are a failure too.
    enum class Outcome { Pending, Succeeded, Failed };

    explicit Sync(App& app);

    /// Null for a name that no step bears.
    [[nodiscard]] static const SyncStep* find(const QString& name);

    /// Probes, which blocks, and sends the step's request.
    void load(const SyncStep& step);
    /// After a sync that failed, all five run again.
    void loadLiveSteps();

    /// From 0 to 100.
    [[nodiscard]] int updateProgress() const { return updateProgress_; }
    [[nodiscard]] Outcome outcome() const;

    /// Sent after every answer, once it is stored.
    Signal<> changed;

private:
    enum class State { Unloaded, Waiting, Stored, StoredEmpty, Failed };

    /// How many records a table took, or nothing when it stays as it was.
    using Stored = std::optional<size_t>;

    void receive(const SyncStep& step, const Answer& answer, bool reachable);
    /// Runs `storing` on the disk's thread, and then notes what it stored.
    void store(const SyncStep& step, std::function<Stored()> storing);
    /// After each answer, once the disk is done with it.
    void told();
    /// Empties "CommDump.txt" or fills it, after what was written to it before.
    void writeDump(const QByteArray& content) const;
    [[nodiscard]] State stateOf(const SyncStep& step) const;
    [[nodiscard]] Outcome tablesOutcome() const;

    App& app_;
    Catalogue catalogue_;
    std::map<const SyncStep*, State> states_;
    /// The version's row, or none, held back until the tables are stored, so that a broken catalogue never
    /// passes as current.
    std::optional<std::vector<Record>> heldVersion_;
    /// Dropping one disarms the answer, or the storing of it, that an abandoned attempt still waits for.
    std::map<const SyncStep*, Lifetime> requests_;
    int updateProgress_ = 0;
};

} // namespace corvena
