/*
 * Ties timers, requests, listeners and made objects to one visit, and takes them down in a fixed
 * order when it ends.
 */
#include "platform/visit.h"

#include "platform/display/shapes.h"
#include "platform/platform.h"

#include <functional>

namespace corvena {

Visit::Visit(Platform& platform, const Item& view)
    : Timers(platform.clock), platform_(platform), layer_(addGroup(view)),
      controls_(platform.themes, layer_) {}

Visit::~Visit() {
    // Timers and handlers stop first and listeners next, so none of them runs against an object
    // destroyed below.
    stopWork();
    subscriptions_.clear();
    // Later objects may refer to earlier ones.
    while (!objects_.empty())
        objects_.pop_back();
    layer_.remove();
}

void Visit::get(const QString& address, AnswerHandler onAnswer) {
    // Finished calls are cleared out at each new request, so the list doesn't grow throughout a
    // long visit.
    std::erase_if(calls_, std::mem_fn(&Call::isOver));
    calls_.push_back(platform_.http.get(address, requests_.guard(std::move(onAnswer))));
}

void Visit::download(const QString& address, const File& file, DownloadHandler onEnd) {
    platform_.http.download(address, file, requests_.guard(std::move(onEnd)));
}

void Visit::onResume(Action action) {
    keep(platform_.device.resumed.listen(std::move(action)));
}

void Visit::onResumeOrRotate(const Action& action) {
    onResume(action);
    keep(platform_.device.rotated.listen(action));
}

void Visit::stopWork() {
    cancelAllTimers();
    // The handlers are disarmed first, because an aborted call answers at once.
    requests_.restart();
    // The exchange empties `calls_` before the first abort, so the loop walks a list of its own.
    for (const Call& call : std::exchange(calls_, {}))
        call.abort();
}

} // namespace corvena
