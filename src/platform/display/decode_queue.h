#pragma once

#include "platform/files.h"
#include "platform/pictures/picture_decoder.h"
#include "platform/pictures/picture_file.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <vector>

namespace corvena {

/// Judges and decodes picture files on two worker threads, within one budget for what their decodes hold
/// together. A task starts only when its claim fits, so no worker waits with its thread held. Pictures
/// on screen go first, the latest asked first; a decode that nobody waits for any more is dropped, or
/// stopped at its next row or scan.
class DecodeQueue {
public:
    using Handler = std::function<void(const QImage&)>;

    /// One version of a file, to be drawn at `wanted` pixels.
    struct Wanted {
        QString key;
        File file;
        QString path; ///< Of `file`.
        FileVersion version;
        QSize wanted;
        std::optional<PictureShape> shape; ///< When its file was judged already.
        bool isWhole = false;              ///< Whether that judgement read it whole, or its headers only.
    };
    /// What became of a decode: the picture, or null when the file is missing or gave none; `isRefused`
    /// when it gave none by a fault of its own, so that it is no picture to keep.
    struct Result {
        QImage image;
        bool isRefused = false;
    };
    struct Listener {
        std::function<void(const Wanted&, const PictureShape&)> judged;
        std::function<void(const Wanted&, const Result&)> decoded;
    };

    /// What a task on a worker comes to: the shape of a file still to be judged, else its picture; or why
    /// there is neither.
    using Outcome = std::variant<PictureShape, QImage, PictureFailure, ChangedMeanwhile>;
    /// What a worker does with a task; it may throw `std::bad_alloc`.
    using Work = std::function<Outcome(const Wanted&, const StopFlag& stop)>;
    /// Maps the file and reads its headers when its shape is not known yet, at a cost that its size bounds;
    /// else decodes it, having read it whole first unless that was done for this version.
    [[nodiscard]] static Outcome judgeOrDecode(const Wanted& wanted, const StopFlag& stop);

    explicit DecodeQueue(Listener listener);
    /// Waits for no more than a row or scan of each decode under way.
    ~DecodeQueue();

    /// Hands `onReady` the picture once it is decoded, unless `receiver` is gone by then.
    void ask(const Wanted& wanted, const QObject& receiver, Handler onReady);

    /// How many decodes are asked for and not yet over.
    [[nodiscard]] int size() const { return static_cast<int>(jobs_.size()); }

    /// What a test reads of the queue's state, rather than of its timing.
    struct Inspection {
        qint64 budgetLeft = 0;
        qint64 wholeBudget = 0;
        int busyWorkers = 0;
        /// The keys of the tasks under way, in the order they went to the workers.
        std::vector<QString> running;
    };
    [[nodiscard]] Inspection inspect() const;
    /// Puts other work in the place of `judgeOrDecode` for the tasks started from now on, so that a test
    /// can hold tasks or make them fail.
    void replaceWork(Work work) { work_ = std::move(work); }

private:
    struct Waiter {
        QPointer<const QObject> receiver;
        Handler onReady;
    };
    struct Job {
        quint64 id = 0;
        Wanted wanted;
        std::vector<Waiter> waiting;
        quint64 lastAsked = 0;
        std::shared_ptr<StopFlag> stop = std::make_shared<StopFlag>(false);
        /// When its task went to a worker, counted in tasks; none while no task of it is under way.
        std::optional<quint64> started;
    };
    using Jobs = std::vector<std::unique_ptr<Job>>;

    void startWhatFits();
    void start(Job& job, qint64 claim);
    void ended(quint64 id, qint64 claim, const Outcome& outcome);
    void judged(Jobs::iterator job, const PictureShape& shape);
    void decoded(Jobs::iterator job, const QImage& image);
    void changed(Jobs::iterator job);
    void finish(Jobs::iterator job, const Result& result);
    void forgetTheAbandoned();
    [[nodiscard]] static bool isOnScreen(const Job& job);
    [[nodiscard]] static qint64 claimOf(const Job& job);

    Listener listener_;
    Work work_ = judgeOrDecode;
    Jobs jobs_;
    quint64 jobsMade_ = 0;
    quint64 asked_ = 0;
    quint64 tasksStarted_ = 0;
    qint64 budgetLeft_;
    int running_ = 0;
    bool isPruning_ = false;
    QObject replies_; // Where workers send what they did; it lives on the thread of the screen.
    QThreadPool workers_;
};

} // namespace corvena
