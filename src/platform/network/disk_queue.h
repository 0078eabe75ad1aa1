#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>

namespace corvena {

/// The one thread for the app's disk work, which runs its tasks one after another in the order given: the
/// pieces of a file land in their order, a table is stored after the one asked for before it, and the GUI
/// thread neither writes, syncs nor lists a folder.
class DiskQueue {
public:
    DiskQueue();
    /// Waits for the tasks already given; what they would hand back is dropped.
    ~DiskQueue() = default;
    DiskQueue(const DiskQueue&) = delete;
    DiskQueue& operator=(const DiskQueue&) = delete;

    void run(std::function<void()> task);

    /// Waits for the tasks already given, so that those who listen to what they do may go.
    void finish() { thread_.waitForDone(); }

    /// Runs `task` on the disk's thread, then `then` with its result on the thread that made this queue.
    template <class Task, class Then>
    void run(Task task, Then then) {
        ++underWay_;
        start([this, task = std::move(task), then = std::move(then)]() mutable {
            QMetaObject::invokeMethod(
                &home_,
                [this, then = std::move(then), result = task()]() mutable {
                    then(std::move(result));
                    --underWay_;
                },
                Qt::QueuedConnection);
        });
    }

    /// The tasks given that have not yet ended, with what they hand back: while any is, a clock that waits
    /// for the disk stands still.
    [[nodiscard]] int underWay() const { return underWay_; }

private:
    void start(std::function<void()> task);

    QObject home_; // Made before the thread and gone after it, so that nothing is handed back to it gone.
    std::atomic<int> underWay_ = 0;
    QThreadPool thread_;
};

} // namespace corvena
