/*
 * Serves the content over HTTP and lets its owner disturb the answers. Each request is logged,
 * gets its normal answer from respond(), and is then offered to the rules, of which the first to
 * return a response decides. Held, trickled and paced responses are slowed down on the server's
 * threads, while the owner steers them through counters and condition variables in the shared
 * State. The destructor wakes waiting threads before the server goes.
 */
#include "publisher/stand_in.h"

#include "publisher/http_server.h"
#include "publisher/routes.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace corvena::publisher {

namespace {

constexpr auto trickleInterval = std::chrono::milliseconds(5);

// Rules marked `endsOnRelease` are dropped by release(); the others stay until clearFaults().
struct Rule {
    StandIn::Interceptor interceptor;
    bool endsOnRelease = false;
};

using Matches = std::function<bool(const QString& target)>;

// The count lives in the returned closure, hence `mutable`. With `times` at 2, the first two
// matching requests are changed and the third falls through to the next rule. Requests that do not
// match use up nothing, and `always` is not counted down.
StandIn::Interceptor whenMatching(Matches matches, int times, std::function<void(Response&)> change) {
    return [matches = std::move(matches), times, change = std::move(change)](
               const Request& request, Response response) mutable -> std::optional<Response> {
        if (times == 0 || !matches(request.target))
            return std::nullopt;
        if (times != StandIn::always)
            --times;
        change(response);
        return response;
    };
}

StandIn::Interceptor whenMatching(const QString& match, int times, std::function<void(Response&)> change) {
    return whenMatching([match](const QString& target) { return target.contains(match); }, times,
                        std::move(change));
}

StandIn::Interceptor whenMatching(const StandIn::Whole& whole, int times,
                                  std::function<void(Response&)> change) {
    return whenMatching([whole](const QString& target) { return target == whole.target; }, times,
                        std::move(change));
}

void cutBody(Response& response) {
    response.delivery = Delivery::Cut;
}

// Only the status and the body change. The content type and other fields stay those of the normal
// answer.
std::function<void(Response&)> replaceBody(const QByteArray& body, int status) {
    return [body, status](Response& response) {
        response.status = status;
        response.body = body;
    };
}

} // namespace

struct StandIn::State {
    using Rules = std::vector<std::shared_ptr<Rule>>;

    explicit State(int port) : server(port) {}

    Response serve(const Request& request) {
        // A request meets the rules that stood when it was logged, however long its picture takes to paint.
        std::unique_lock lock(mutex);
        log.append(request);
        // The copy shares the Rule objects, so a count goes down for everyone, and a rule stays
        // alive here even if it is cleared meanwhile.
        const Rules rulesOnArrival = rules;
        const int releasesOnArrival = releases;
        lock.unlock();

        // Worked out without the lock, so slow answers do not hold up other requests or the owner.
        // It is made even if a rule replaces it, because interceptors are handed it.
        const Response normal = respond(request.target, {.host = server.host(), .version = catalogueVersion});
        Response response = apply(rulesOnArrival, request, normal);

        if (response.delivery == Delivery::Trickle) {
            // Counted before the response is returned and taken back when its pieces end, so
            // held() includes it throughout.
            ++trickling;
            response.awaitPiece = [this](qsizetype sent) { return awaitTrickle(sent); };
            response.onPiecesEnd = [this] { --trickling; };
        }
        if (response.delivery == Delivery::Paced) {
            response.awaitPiece = [this](qsizetype sent) { return awaitPaced(sent); };
            response.onPiecesEnd = [this] { endPaced(); };
        }

        lock.lock();
        if (response.delivery == Delivery::Paced)
            ++pacing;
        // Comparing counts catches a release that comes between the request's arrival and this
        // point. If it arrived at 2 and the count is now 3, it does not wait at all. A flag could
        // be missed or would have to be reset.
        const auto mayAnswer = [&] { return stopping || releases != releasesOnArrival; };
        if (response.delivery == Delivery::Held && !mayAnswer()) {
            ++held;
            // The wait gives up the mutex, so other requests go on and release() can get in.
            released.wait(lock, mayAnswer);
        }
        return response;
    }

    qsizetype awaitTrickle(qsizetype sent) {
        // Nothing has gone out on the first call. Each later call stands for one more byte sent.
        if (sent > 0)
            ++trickledBytes;
        std::this_thread::sleep_for(trickleInterval);
        return 1;
    }

    qsizetype awaitPaced(qsizetype sent) {
        std::unique_lock lock(mutex);
        // Reports progress to letPacedGo() before waiting for more, as that may be waiting for
        // just this.
        pacedBytes = std::max(pacedBytes, sent);
        paced.notify_all();
        paced.wait(lock, [&] { return stopping || pacedAllowance > sent; });
        // The allowance is a running total, not a portion: with 150 allowed and 100 sent, 50 more
        // may go.
        return stopping ? 0 : pacedAllowance - sent;
    }

    void endPaced() {
        const std::scoped_lock lock(mutex);
        --pacing;
        // letPacedGo() also stops waiting when no paced response is left, so it has to hear of
        // this.
        paced.notify_all();
    }

    Response apply(const Rules& candidates, const Request& request, const Response& normal) {
        // Interceptors change their own counts, so they run one at a time. They have a mutex of
        // their own, which leaves the log and the rules open to others while one runs.
        const std::scoped_lock lock(interceptorMutex);
        for (const auto& rule : candidates) {
            if (auto response = rule->interceptor(request, normal))
                return *response;
        }
        return normal;
    }

    void add(Rule rule) {
        const std::scoped_lock lock(mutex);
        // Putting the newest first lets a later rule override an earlier one for the same target.
        rules.insert(rules.begin(), std::make_shared<Rule>(std::move(rule)));
    }

    std::atomic<int> catalogueVersion = 1;
    std::atomic<int> trickling = 0;
    std::atomic<int> trickledBytes = 0;
    std::mutex interceptorMutex;

    std::mutex mutex;
    std::condition_variable released;
    std::condition_variable paced; // Of both sides: more may go, and more went.
    int pacing = 0;
    qsizetype pacedAllowance = 0;
    qsizetype pacedBytes = 0;
    Rules rules; // The latest comes first.
    QList<Request> log;
    int held = 0;
    int releases = 0;
    bool stopping = false;

    // Last, so that its threads have ended before anything they use is destroyed.
    HttpServer server;
};

StandIn::StandIn(int port) : state_(std::make_unique<State>(port)) {
    // The raw pointer stays valid because the server is part of the State and ends its threads
    // before the rest is destroyed.
    state_->server.start([state = state_.get()](const Request& request) { return state->serve(request); });
}

StandIn::~StandIn() {
    // `stopping` is set under the mutex so that no thread can check it, find it false and then
    // sleep through the notification. The lock ends with this body, before the State is destroyed.
    const std::scoped_lock lock(state_->mutex);
    state_->stopping = true;
    state_->released.notify_all();
    state_->paced.notify_all();
}

QString StandIn::root() const {
    return "http://" + state_->server.host() + '/';
}

void StandIn::setCatalogueVersion(int version) {
    state_->catalogueVersion = version;
}

void StandIn::cut(const QString& match, int times) {
    intercept(whenMatching(match, times, cutBody));
}

void StandIn::answer(const QString& match, const QByteArray& body, int status, int times) {
    intercept(whenMatching(match, times, replaceBody(body, status)));
}

void StandIn::redirect(const QString& match, const QString& to) {
    // Replaces the whole response, so nothing of the normal answer, such as its body, remains.
    intercept(whenMatching(match, always,
                           [to](Response& response) { response = {.status = 302, .location = to}; }));
}

void StandIn::hold(const QString& match) {
    const auto stall = [](Response& response) { response.delivery = Delivery::Held; };
    state_->add({.interceptor = whenMatching(match, always, stall), .endsOnRelease = true});
}

void StandIn::trickle(const QString& match) {
    intercept(whenMatching(match, always, [](Response& response) { response.delivery = Delivery::Trickle; }));
}

bool StandIn::letPacedGo(qsizetype bytes) {
    std::unique_lock lock(state_->mutex);
    // The target is fixed now, as the total may grow while this waits. It returns true once that
    // many bytes are reported sent or no paced response is under way, and false after 20 seconds.
    const qsizetype allowance = state_->pacedAllowance += bytes;
    state_->paced.notify_all();
    return state_->paced.wait_for(lock, std::chrono::seconds(20),
                                  [&] { return state_->pacing == 0 || state_->pacedBytes >= allowance; });
}

void StandIn::intercept(Interceptor interceptor) {
    state_->add({.interceptor = std::move(interceptor)});
}

void StandIn::release() {
    const std::scoped_lock lock(state_->mutex);
    // The holding rules go along with the requests they hold, or the next matching request would
    // be held again.
    std::erase_if(state_->rules, [](const auto& rule) { return rule->endsOnRelease; });
    // Reset here and not by the woken threads, so held() no longer counts them as soon as this
    // returns.
    state_->held = 0;
    ++state_->releases;
    state_->released.notify_all();
}

int StandIn::held() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->held + state_->trickling + state_->pacing;
}

int StandIn::trickled() const {
    return state_->trickledBytes;
}

void StandIn::clearFaults() {
    {
        // The inner block gives the mutex back before release() locks it again; a std::mutex must
        // not be locked twice by one thread.
        const std::scoped_lock lock(state_->mutex);
        state_->rules.clear();
    }
    release();
}

QList<Request> StandIn::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->log;
}

int StandIn::count(const QString& match) const {
    // Works on the copy from requests(), so the log is locked only while it is copied.
    return static_cast<int>(std::ranges::count_if(
        requests(), [&](const Request& request) { return request.target.contains(match); }));
}

void StandIn::clearRequests() {
    const std::scoped_lock lock(state_->mutex);
    state_->log.clear();
}

void StandIn::cut(const Whole& target, int times) {
    intercept(whenMatching(target, times, cutBody));
}

void StandIn::answer(const Whole& target, const QByteArray& body, int status, int times) {
    intercept(whenMatching(target, times, replaceBody(body, status)));
}

int StandIn::count(const Whole& target) const {
    return static_cast<int>(std::ranges::count(requests(), target.target, &Request::target));
}

} // namespace corvena::publisher
