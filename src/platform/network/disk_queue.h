#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace corvena {

/// One thread for the disk work of downloads, which runs its tasks one after another in the order given: the
/// pieces of a file land in their order, and the GUI thread neither writes, syncs nor lists a folder of them.
class DiskQueue {
public:
    DiskQueue();
    /// Waits for the tasks already given; what they would hand back is dropped.
    ~DiskQueue() = default;
    DiskQueue(const DiskQueue&) = delete;
    DiskQueue& operator=(const DiskQueue&) = delete;

    void run(std::function<void()> task);

    /// Runs `task` on the disk's thread, then `then` with its result on the thread that made this queue.
    template <class Task, class Then>
    void run(Task task, Then then) {
        run([this, task = std::move(task), then = std::move(then)]() mutable {
            QMetaObject::invokeMethod(
                &home_, [then = std::move(then), result = task()]() mutable { then(std::move(result)); },
                Qt::QueuedConnection);
        });
    }

private:
    QObject home_; // Made before the thread and gone after it, so that nothing is handed back to it gone.
    QThreadPool thread_;
};

} // namespace corvena
