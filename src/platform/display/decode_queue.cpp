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

template <class... Kinds>
DecodeQueue::Outcome outcomeOf(const std::variant<Kinds...>& either) {
    return std::visit([](const auto& kind) { return DecodeQueue::Outcome(kind); }, either);
}

} // namespace

DecodeQueue::Outcome DecodeQueue::judgeOrDecode(const Wanted& wanted, const StopFlag& stop) {
    const MappedPicture file(wanted.path, wanted.version);
    if (const auto* failure = std::get_if<PictureFailure>(&file.bytes()))
        return *failure;
    const auto* bytes = std::get_if<QByteArrayView>(&file.bytes());
    if (!bytes)
        return ChangedMeanwhile();
    if (!wanted.shape)
        return outcomeOf(shapeOn(*bytes));
    // What the verdict reads whole, under the decode's claim, which holds at least as much. It reads the
    // same bytes as the headers did, so that a shape it finds is theirs, which the decode holds them to.
    if (!wanted.isWhole) {
        const Verdict verdict = verdictOn(*bytes, &stop);
        if (const auto* failure = std::get_if<PictureFailure>(&verdict))
            return *failure;
    }
    return outcomeOf(decodePicture(*bytes, *wanted.shape, wanted.wanted, &stop));
}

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
        jobs_.push_back(std::make_unique<Job>(Job{.id = ++jobsMade_, .wanted = wanted}));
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
    if (!(*job)->started && claimOf(**job) > wholeBudget()) // Its shape is known already.
        return finish(job, {.isRefused = true});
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
        if (!job->started)
            waiting.push_back({isOnScreen(*job), job->lastAsked, job.get()});
    std::ranges::sort(waiting, std::greater<>(),
                      [](const Turn& turn) { return std::pair(turn.isOnScreen, turn.lastAsked); });
    for (const Turn& turn : waiting) {
        if (running_ >= workerCount)
            return;
        if (const qint64 claim = claimOf(*turn.job); claim <= budgetLeft_)
            start(*turn.job, claim);
    }
}

void DecodeQueue::start(Job& job, qint64 claim) {
    budgetLeft_ -= claim;
    ++running_;
    job.started = ++tasksStarted_;
    workers_.start([this, id = job.id, claim, wanted = job.wanted, stop = job.stop, work = work_] {
        Outcome outcome = PictureFailure::Unavailable;
        try {
            outcome = work(wanted, *stop);
        } catch (const std::bad_alloc&) {
            // Memory that is short now says nothing of the file.
        }
        QMetaObject::invokeMethod(
            &replies_, [this, id, claim, outcome = std::move(outcome)] { ended(id, claim, outcome); },
            Qt::QueuedConnection);
    });
}

/// Takes back what the task held, whatever became of its job. A job that nobody waits for any more is
/// forgotten.
void DecodeQueue::ended(quint64 id, qint64 claim, const Outcome& outcome) {
    budgetLeft_ += claim;
    --running_;
    const auto job = std::ranges::find(jobs_, id, [](const auto& each) { return each->id; });
    if (job != jobs_.end()) {
        (*job)->started.reset();
        if ((*job)->stop->load())
            jobs_.erase(job);
        else if (const auto* shape = std::get_if<PictureShape>(&outcome))
            judged(job, *shape);
        else if (const auto* image = std::get_if<QImage>(&outcome))
            decoded(job, *image);
        else if (const auto* failure = std::get_if<PictureFailure>(&outcome))
            finish(job, {.isRefused = *failure == PictureFailure::Corrupt});
        else
            changed(job);
    }
    startWhatFits();
}

void DecodeQueue::judged(Jobs::iterator job, const PictureShape& shape) {
    (*job)->wanted.shape = shape;
    if (claimOf(**job) > wholeBudget()) // No picture that the decoder draws claims so much.
        finish(job, {.isRefused = true});
}

/// A file read whole and drawn is a picture whose shape is worth remembering.
void DecodeQueue::decoded(Jobs::iterator job, const QImage& image) {
    const Wanted& wanted = (*job)->wanted;
    if (wanted.shape && !std::exchange((*job)->wanted.isWhole, true))
        listener_.judged(wanted, *wanted.shape);
    finish(job, {.image = image});
}

/// The job starts again with the file as it is now. One whose file is gone ends, and so does one whose file
/// is still the version that was asked for: whatever kept it from being read, reading it again at once
/// would meet it again.
void DecodeQueue::changed(Jobs::iterator job) {
    Wanted& wanted = (*job)->wanted;
    const FileVersion now = versionOf(wanted.path);
    if (now.size < 0 || now == wanted.version)
        return finish(job, {});
    wanted.version = now;
    wanted.shape.reset();
}

void DecodeQueue::finish(Jobs::iterator job, const Result& result) {
    const Wanted wanted = std::move((*job)->wanted);
    const auto waiting = std::move((*job)->waiting);
    jobs_.erase(job);
    listener_.decoded(wanted, result);
    for (const auto& [receiver, onReady] : waiting)
        if (receiver)
            onReady(result.image);
}

void DecodeQueue::forgetTheAbandoned() {
    isPruning_ = false;
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        std::erase_if((*job)->waiting, [](const Waiter& each) { return each.receiver.isNull(); });
        if (!(*job)->waiting.empty()) {
            ++job;
        } else if ((*job)->started) {
            (*job)->stop->store(true); // Its worker ends it at its next row or scan.
            ++job;
        } else {
            job = jobs_.erase(job);
        }
    }
    startWhatFits();
}

DecodeQueue::Inspection DecodeQueue::inspect() const {
    std::vector<const Job*> running;
    for (const auto& job : jobs_)
        if (job->started)
            running.push_back(job.get());
    std::ranges::sort(running, {}, [](const Job* job) { return *job->started; });
    Inspection inspection{.budgetLeft = budgetLeft_, .wholeBudget = wholeBudget(), .busyWorkers = running_};
    for (const Job* job : running)
        inspection.running.push_back(job->wanted.key);
    return inspection;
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
