#pragma once

#include "platform/display/decode_queue.h"

#include <memory>

namespace corvena {

/// Steers the workers of a decode queue: each task waits on its worker until the test lets it go, and then
/// does what the test says.
class HeldDecodes {
public:
    explicit HeldDecodes(DecodeQueue& queue);
    /// Lets every task go on with its real work, now and from then on.
    ~HeldDecodes();
    HeldDecodes(const HeldDecodes&) = delete;
    HeldDecodes& operator=(const HeldDecodes&) = delete;

    /// Lets the next task for the file of that name go on, to do `work` in place of the real work.
    void letGo(const QString& fileName, DecodeQueue::Work work = DecodeQueue::judgeOrDecode);
    /// How many tasks for the file of that name have reached a worker.
    [[nodiscard]] int arrived(const QString& fileName) const;

private:
    struct Held;
    std::shared_ptr<Held> held_; // Shared with the tasks, which may outlive this.
    DecodeQueue& queue_;
};

/// Work that fails the first task for each file, as `failure` says, and does the real work after.
[[nodiscard]] DecodeQueue::Work failingOnceForEachFile(DecodeQueue::Work failure);

/// What the workers meet when memory runs short: an allocation that throws.
[[nodiscard]] DecodeQueue::Outcome outOfMemory(const DecodeQueue::Wanted&, const StopFlag&);
/// What they meet when a file can't be mapped now.
[[nodiscard]] DecodeQueue::Outcome mappingFails(const DecodeQueue::Wanted&, const StopFlag&);

} // namespace corvena
