/*
 * Carries a step from request to stored table: `load` probes and asks the server, `receive` judges
 * the answer, `store` hands the writing to the disk's thread, and `told` reports the result. The
 * version takes a detour: its row is held in memory until the four tables are stored, and only
 * then written. State is kept by the step's address, and the callbacks that change it go through a
 * guard of that step, so a retry can drop the old attempt.
 */
#include "catalogue/sync.h"

#include "core/app.h"
#include "core/version_answer.h"

#include <algorithm>
#include <span>

namespace corvena {
namespace {

const SyncStep& versionStep() {
    return liveSteps().back();
}

std::span<const SyncStep> tableSteps() {
    return std::span(liveSteps()).first(liveSteps().size() - 1);
}

File dumpFile() {
    return File::document("CommDump.txt");
}

} // namespace

Sync::Sync(App& app) : app_(app), catalogue_(app.platform.files) {}

const SyncStep* Sync::find(const QString& name) {
    for (const auto* steps : {&liveSteps(), &olderSteps()})
        for (const SyncStep& step : *steps)
            if (name == step.name)
                return &step;
    return nullptr;
}

void Sync::load(const SyncStep& step) {
    // A failed step is turned away too; only `loadLiveSteps` clears states, and only those of the
    // live steps.
    if (stateOf(step) != State::Unloaded)
        return;
    states_[&step] = State::Waiting;
    if (step.resetsProgress)
        updateProgress_ = 0;

    Platform& platform = app_.platform;
    if (step.checksHomePage && !blockingGet(app_.settings.homePage))
        platform.alerts.show({"Alert", "An internet connection is required to use this application.", "Exit",
                              [&platform] { platform.device.requestExit(); }});
    // The request goes out even when the probe fails; `receive` then counts its answer as
    // unusable, and the step ends as failed.
    const bool reachable = app_.fuse1.checkInternet();
    // Emptied before the request, so that an answer that is an error leaves no older dump behind.
    if (step.dumpsAnswer)
        writeDump({});
    platform.http.get(app_.mydata.*step.base + step.endpoint,
                      requests_[&step].guard([this, &step, reachable](const Answer& answer) {
                          receive(step, answer, reachable);
                      }));
}

void Sync::loadLiveSteps() {
    // One failed step makes the whole outcome failed while others may still be waiting, so their
    // guards go along with their states, and a late answer can't touch the new run. Without a
    // failure nothing is cleared, and `load` passes over the steps already begun.
    if (outcome() == Outcome::Failed) {
        heldVersion_.reset();
        for (const SyncStep& step : liveSteps()) {
            requests_.erase(&step);
            states_.erase(&step);
        }
    }
    for (const SyncStep& step : liveSteps())
        load(step);
}

Sync::Outcome Sync::outcome() const {
    const State version = stateOf(versionStep());
    if (version == State::Failed || tablesOutcome() == Outcome::Failed)
        return Outcome::Failed;
    // An empty version table is a success as well: it comes from an answer without a usable
    // version, after the tables were stored.
    return version == State::Stored || version == State::StoredEmpty ? Outcome::Succeeded : Outcome::Pending;
}

void Sync::receive(const SyncStep& step, const Answer& answer, bool reachable) {
    if (step.dumpsAnswer && !answer.isError)
        writeDump(answer.body);

    const bool usable = reachable && answer.isSuccess();
    if (&step != &versionStep()) {
        // An unusable answer takes the disk's queue too, with no body, so that its failure is told
        // in turn. The parsing also happens over there, off this thread.
        store(step,
              [catalogue = catalogue_, &step, body = usable ? std::optional(answer.body) : std::nullopt] {
                  const auto records = body ? parseRecords(*body) : std::nullopt;
                  return records && catalogue.replace(step.table, *records) ? Stored(records->size())
                                                                            : std::nullopt;
              });
        return;
    }
    // Null stands for no usable answer, an empty vector for an answer without a version, and one
    // record for a version to store.
    std::optional<std::vector<Record>> row;
    if (usable) {
        // A version that is no whole number leaves the table empty, so that the next launch syncs again.
        const auto version = readVersionAnswer(answer.body).version;
        row = version ? std::vector{Record(QJsonArray{*version})} : std::vector<Record>();
    }
    // Though it stores nothing yet, it waits its turn, so that it is told after the answers before it.
    app_.platform.disk.run([] { return true; },
                           requests_[&step].guard([this, &step, row = std::move(row)](bool) {
                               if (row)
                                   heldVersion_ = row;
                               else
                                   states_[&step] = State::Failed;
                               told();
                           }));
}

void Sync::store(const SyncStep& step, std::function<Stored()> storing) {
    app_.platform.disk.run(std::move(storing), requests_[&step].guard([this, &step](Stored stored) {
        states_[&step] = !stored ? State::Failed : *stored == 0 ? State::StoredEmpty : State::Stored;
        // Where the last record leaves it: the records are stored in one piece, so nothing sees the values
        // on the way there.
        if (stored.value_or(0) > 0 && step.advancesProgress)
            updateProgress_ = 100;
        told();
    }));
}

void Sync::told() {
    // Whichever comes last, the version or a table, gets here with both conditions met. Taking the
    // held row out keeps the `told` that follows its storing from storing it again; that later
    // call sends `changed`.
    if (heldVersion_ && tablesOutcome() == Outcome::Succeeded) {
        // Stored after the tables on the disk too, since the disk's thread takes its work in order.
        store(versionStep(), [catalogue = catalogue_, row = *std::exchange(heldVersion_, std::nullopt)] {
            return catalogue.replace(versionStep().table, row) ? Stored(row.size()) : std::nullopt;
        });
        return;
    }
    changed.send();
}

void Sync::writeDump(const QByteArray& content) const {
    app_.platform.disk.run([&files = app_.platform.files, content] { files.write(dumpFile(), content); });
}

Sync::State Sync::stateOf(const SyncStep& step) const {
    const auto found = states_.find(&step);
    return found == states_.end() ? State::Unloaded : found->second;
}

Sync::Outcome Sync::tablesOutcome() const {
    const auto count = [this](State state) {
        return std::ranges::count(tableSteps(), state,
                                  [this](const SyncStep& step) { return stateOf(step); });
    };
    const auto all = std::ssize(tableSteps());
    // With four tables, one failure decides at once; 4 empty ones fail, 3 empty and 1 filled
    // succeed, 3 stored and 1 waiting are still pending.
    if (count(State::Failed) > 0 || count(State::StoredEmpty) == all)
        return Outcome::Failed;
    return count(State::Stored) + count(State::StoredEmpty) == all ? Outcome::Succeeded : Outcome::Pending;
}

} // namespace corvena
