#include "platform/display/decode_queue.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace corvena {
namespace {

constexpr int workerCount = 2;

/// What the decodes and the files they read may hold together: as much as the largest of them.
qint64 wholeBudget() {
    return decodeBudget() + largestPictureFile;
}

} // namespace

DecodeQueue::DecodeQueue(Listener listener) : listener_(std::move(listener)), budgetLeft_(wholeBudget()) {
    workers_.setMaxThreadCount(workerCount);
}

DecodeQueue::~DecodeQueue() {
    for (const auto& job : jobs_)
        job->stop->store(true);
    workers_.waitForDone();
}

void DecodeQueue::ask(const Wanted& wanted, const QObject& receiver, Handler onReady) {
    auto job = std::ranges::find_if(jobs_, [&](const auto& each) {
        return each->wanted.key == wanted.key && each->wanted.version == wanted.version &&
               !each->stop->load();
    });
    if (job == jobs_.end()) {
        jobs_.push_back(std::make_unique<Job>(Job{.wanted = wanted}));
        job = std::prev(jobs_.end());
    }
    (*job)->waiting.push_back({&receiver, std::move(onReady)});
    (*job)->lastAsked = ++asked_;
    // Looked at once the receiver is gone whole, when nothing refers to it any more.
    QObject::connect(
        &receiver, &QObject::destroyed, &replies_,
        [this] {
            if (!std::exchange(isPruning_, true))
                QMetaObject::invokeMethod(
                    &replies_, [this] { forgetTheAbandoned(); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    startWhatFits();
}

void DecodeQueue::startWhatFits() {
    if (running_ >= workerCount)
        return;
    struct Turn {
        bool isOnScreen;
        quint64 lastAsked;
        Job* job;
    };
    std::vector<Turn> waiting;
    for (const auto& job : jobs_)
        if (job->claim == 0)
            waiting.push_back({isOnScreen(*job), job->lastAsked, job.get()});
    std::ranges::sort(waiting, std::greater<>(),
                      [](const Turn& turn) { return std::pair(turn.isOnScreen, turn.lastAsked); });
    for (const Turn& turn : waiting) {
        if (running_ >= workerCount)
            return;
        const qint64 claim = claimOf(*turn.job);
        if (claim > wholeBudget()) // No picture that the decoder draws claims so much.
            return finish(turn.job, {.isRefused = true});
        if (claim <= budgetLeft_)
            start(*turn.job, claim);
    }
}

void DecodeQueue::start(Job& job, qint64 claim) {
    job.claim = claim;
    budgetLeft_ -= job.claim;
    ++running_;
    const auto reply = [this, job = &job](auto outcome) {
        QMetaObject::invokeMethod(
            &replies_, [this, job, outcome = std::move(outcome)] { ended(job, outcome); },
            Qt::QueuedConnection);
    };
    const Wanted& wanted = job.wanted;
    if (!wanted.shape) {
        workers_.start([reply, path = wanted.path, version = wanted.version] {
            const MappedPicture file(path, version);
            reply(file.isThatVersion() ? JudgedFile(judgePicture(file.bytes()))
                                       : JudgedFile(ChangedMeanwhile()));
        });
        return;
    }
    workers_.start([reply, wanted, stop = job.stop] {
        const MappedPicture file(wanted.path, wanted.version);
        reply(file.isThatVersion() ? DecodedFile(decodedImage(decodePicture(file.bytes(), *wanted.shape,
                                                                            wanted.wanted, stop.get())))
                                   : DecodedFile(ChangedMeanwhile()));
    });
}

void DecodeQueue::ended(Job* job, const JudgedFile& outcome) {
    if (isStillWanted(job, std::holds_alternative<ChangedMeanwhile>(outcome))) {
        const auto& shape = std::get<std::optional<PictureShape>>(outcome);
        if (!shape)
            return finish(job, {.isRefused = true});
        job->wanted.shape = shape;
        listener_.judged(job->wanted, *shape);
    }
    startWhatFits();
}

void DecodeQueue::ended(Job* job, const DecodedFile& outcome) {
    if (isStillWanted(job, std::holds_alternative<ChangedMeanwhile>(outcome))) {
        const auto& image = std::get<QImage>(outcome);
        return finish(job, {.image = image, .isRefused = image.isNull()});
    }
    startWhatFits();
}

/// Takes back what the task held. A job that nobody waits for any more is forgotten, and one whose file
/// changed meanwhile starts again with the file as it is now: false for both. One whose file is gone ends.
bool DecodeQueue::isStillWanted(Job* job, bool changedMeanwhile) {
    budgetLeft_ += std::exchange(job->claim, 0);
    --running_;
    if (job->stop->load()) {
        jobs_.erase(find(job));
        return false;
    }
    if (!changedMeanwhile)
        return true;
    job->wanted.shape.reset();
    if (job->wanted.version = versionOf(job->wanted.path); job->wanted.version.size < 0)
        finish(job, {});
    return false;
}

void DecodeQueue::finish(Job* job, const Result& result) {
    const auto done = find(job);
    const Wanted wanted = std::move((*done)->wanted);
    const auto waiting = std::move((*done)->waiting);
    jobs_.erase(done);
    listener_.decoded(wanted, result);
    for (const auto& [receiver, onReady] : waiting)
        if (receiver)
            onReady(result.image);
    startWhatFits();
}

void DecodeQueue::forgetTheAbandoned() {
    isPruning_ = false;
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        std::erase_if((*job)->waiting, [](const Waiter& each) { return each.receiver.isNull(); });
        if (!(*job)->waiting.empty()) {
            ++job;
        } else if ((*job)->claim > 0) {
            (*job)->stop->store(true); // Its worker ends it at its next row or scan.
            ++job;
        } else {
            job = jobs_.erase(job);
        }
    }
    startWhatFits();
}

DecodeQueue::Jobs::iterator DecodeQueue::find(const Job* job) {
    return std::ranges::find(jobs_, job, &std::unique_ptr<Job>::get);
}

bool DecodeQueue::isOnScreen(const Job& job) {
    return std::ranges::any_of(job.waiting, [](const Waiter& each) {
        const auto* item = qobject_cast<const QQuickItem*>(each.receiver.data());
        return item && item->isVisible() && item->window() &&
               item->mapRectToScene(item->boundingRect()).intersects(QRectF({}, item->window()->size()));
    });
}

qint64 DecodeQueue::claimOf(const Job& job) {
    const Wanted& wanted = job.wanted;
    return std::max<qint64>(wanted.version.size, 0) +
           (wanted.shape ? decodeClaim(*wanted.shape, wanted.wanted) : 0);
}

} // namespace corvena
