/*
 * Queues tasks on a pool capped at one thread, which keeps their order, and counts those not yet
 * ended.
 */
#include "platform/network/disk_queue.h"

namespace corvena {

DiskQueue::DiskQueue() {
    thread_.setMaxThreadCount(1);
}

void DiskQueue::run(std::function<void()> task) {
    ++underWay_;
    start([this, task = std::move(task)] {
        task();
        --underWay_;
    });
}

void DiskQueue::start(std::function<void()> task) {
    thread_.start(std::move(task));
}

} // namespace corvena
