#include "platform/network/disk_queue.h"

namespace corvena {

DiskQueue::DiskQueue() {
    thread_.setMaxThreadCount(1);
}

void DiskQueue::run(std::function<void()> task) {
    thread_.start(std::move(task));
}

} // namespace corvena
