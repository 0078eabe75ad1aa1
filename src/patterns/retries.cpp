/*
 * Runs an attempt and, after each failure, pauses and runs it again until the tries are used up.
 * request and fetchPicture each wrap one network call as an attempt for the same Retrying. A
 * success never calls `failed`, so nothing more is scheduled.
 */
#include "patterns/retries.h"

namespace corvena {
namespace {

/// One try; it calls `failed` if it fails.
using Attempt = std::function<void(bool isRetry, const Action& failed)>;

struct Retrying {
    Visit& visit;
    RetryRule rule;
    Attempt attempt;
    Action onFailure;
    Action onGiveUp;

    void run(int ownFailures = 0) const {
        // The callback takes a copy, since the Retrying that started it is a temporary. The copies
        // still refer to the visit and to any shared count, which must outlive them.
        attempt(ownFailures > 0, [*this, ownFailures] { failed(ownFailures + 1); });
    }

    void failed(int ownFailures) const {
        callIfSet(onFailure);
        // With 3 tries, failures 1 and 2 lead to a pause and the third gives up. Once a shared
        // count has reached the limit, every further failure gives up too.
        if ((rule.failures ? ++*rule.failures : ownFailures) >= rule.tries)
            callIfSet(onGiveUp);
        else
            visit.after(rule.pause, [*this, ownFailures] { retry(ownFailures); });
    }

    // A shared count may have run out in the pause, through the failures of the others.
    void retry(int ownFailures) const {
        // Stopping here is silent, without onGiveUp for this request.
        if (!rule.failures || *rule.failures < rule.tries)
            run(ownFailures);
    }
};

} // namespace

void request(const PagePart& page, const RequestSpec& spec) {
    const auto attempt = [&visit = page.visit, spec](bool, const Action& failed) {
        visit.get(spec.address, [failed, onAnswer = spec.onAnswer](const Answer& answer) {
            if (answer.isError)
                failed();
            else
                onAnswer(answer.body);
        });
    };
    Retrying{page.visit, spec.retry, attempt, spec.onFailure, spec.onGiveUp}.run();
}

void fetchPicture(const PagePart& page, const FetchSpec& spec) {
    const auto attempt = [&app = page.app, &visit = page.visit, spec](bool isRetry, const Action& failed) {
        const Reuse reuse = isRetry ? spec.reuseOnRetry.value_or(spec.reuse) : spec.reuse;
        const bool mayReuse = reuse == Reuse::Always || (reuse == Reuse::WhilePixKeep && app.mydata.pixKeep);
        if (mayReuse && app.fuse1.fileExists(spec.picture.file)) {
            // A reused file ends the attempt with onReused alone; onFinished is not called.
            callIfSet(spec.onReused);
            return;
        }
        const QString address =
            isRetry ? spec.retryAddress.value_or(spec.picture.address) : spec.picture.address;
        visit.download(address, spec.picture.file, [failed, onFinished = spec.onFinished](Download outcome) {
            callIfSet(outcome == Download::Failed ? failed : onFinished);
        });
    };
    Retrying{page.visit, spec.retry, attempt, spec.onFailure, spec.onGiveUp}.run();
}

} // namespace corvena
