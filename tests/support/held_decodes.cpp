/*
 * Swaps the work of a decode queue for one that stops each task until the test releases it by file
 * name. A worker counts its arrival, waits on a shared condition, takes the work left for it by
 * letGo and runs that. The destructor restores the real work and wakes whoever still waits.
 */
#include "support/held_decodes.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace corvena {

struct HeldDecodes::Held {
    std::mutex mutex;
    std::condition_variable changed;
    // One entry releases one task. It may be put here before its task arrives, which then doesn't
    // wait.
    std::multimap<QString, DecodeQueue::Work> toGo;
    std::map<QString, int> arrived;
    bool allGo = false;
};

HeldDecodes::HeldDecodes(DecodeQueue& queue) : held_(std::make_shared<Held>()), queue_(queue) {
    // Captures the shared state and not `this`, so a task still running after the destructor has
    // valid state to use.
    queue_.replaceWork([held = held_](const DecodeQueue::Wanted& wanted, const StopFlag& stop) {
        DecodeQueue::Work work = DecodeQueue::judgeOrDecode;
        {
            std::unique_lock lock(held->mutex);
            ++held->arrived[wanted.file.name];
            held->changed.wait(lock, [&] { return held->allGo || held->toGo.contains(wanted.file.name); });
            if (const auto given = held->toGo.find(wanted.file.name); given != held->toGo.end()) {
                work = std::move(given->second);
                held->toGo.erase(given);
            }
        }
        // Runs after the lock is released, so that a long decode holds up neither the other
        // workers nor the test.
        return work(wanted, stop);
    });
}

HeldDecodes::~HeldDecodes() {
    // Comes before the release, so that the queue has its real work back by the time the waiting
    // tasks go on.
    queue_.replaceWork(DecodeQueue::judgeOrDecode);
    const std::scoped_lock lock(held_->mutex);
    held_->allGo = true;
    held_->changed.notify_all();
}

void HeldDecodes::letGo(const QString& fileName, DecodeQueue::Work work) {
    const std::scoped_lock lock(held_->mutex);
    held_->toGo.emplace(fileName, std::move(work));
    // Wakes all, since the waiters share one condition and a single wake could reach a worker with
    // another file.
    held_->changed.notify_all();
}

int HeldDecodes::arrived(const QString& fileName) const {
    const std::scoped_lock lock(held_->mutex);
    const auto found = held_->arrived.find(fileName);
    return found == held_->arrived.end() ? 0 : found->second;
}

DecodeQueue::Work failingOnceForEachFile(DecodeQueue::Work failure) {
    struct Failed {
        std::mutex mutex;
        std::set<QString> paths;
    };
    return [failure = std::move(failure),
            failed = std::make_shared<Failed>()](const DecodeQueue::Wanted& wanted, const StopFlag& stop) {
        bool isFirst = false;
        {
            const std::scoped_lock lock(failed->mutex);
            // True just for the first insertion of a path, also when two workers bring the same
            // file at once.
            isFirst = failed->paths.insert(wanted.path).second;
        }
        return isFirst ? failure(wanted, stop) : DecodeQueue::judgeOrDecode(wanted, stop);
    };
}

DecodeQueue::Outcome outOfMemory(const DecodeQueue::Wanted&, const StopFlag&) {
    throw std::bad_alloc();
}

DecodeQueue::Outcome mappingFails(const DecodeQueue::Wanted&, const StopFlag&) {
    return PictureFailure::Unavailable;
}

} // namespace corvena
