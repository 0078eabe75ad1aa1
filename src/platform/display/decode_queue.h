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
    };
    /// What became of a decode: the picture, or null when the file is missing or none; `isRefused` when
    /// its content was judged none or failed to decode.
    struct Result {
        QImage image;
        bool isRefused = false;
    };
    struct Listener {
        std::function<void(const Wanted&, const PictureShape&)> judged;
        std::function<void(const Wanted&, const Result&)> decoded;
    };

    explicit DecodeQueue(Listener listener);
    /// Waits for no more than a row or scan of each decode under way.
    ~DecodeQueue();

    /// Hands `onReady` the picture once it is decoded, unless `receiver` is gone by then.
    void ask(const Wanted& wanted, const QObject& receiver, Handler onReady);

    /// How many decodes are asked for and not yet over.
    [[nodiscard]] int size() const { return static_cast<int>(jobs_.size()); }

private:
    struct Waiter {
        QPointer<const QObject> receiver;
        Handler onReady;
    };
    struct Job {
        Wanted wanted;
        std::vector<Waiter> waiting;
        quint64 lastAsked = 0;
        std::shared_ptr<StopFlag> stop = std::make_shared<StopFlag>(false);
        qint64 claim = 0; ///< Of the task under way; zero when none is.
    };
    using Jobs = std::vector<std::unique_ptr<Job>>;

    void startWhatFits();
    void start(Job& job, qint64 claim);
    void ended(Job* job, const JudgedFile& outcome);
    void ended(Job* job, const DecodedFile& outcome);
    [[nodiscard]] bool isStillWanted(Job* job, bool changedMeanwhile);
    void finish(Job* job, const Result& result);
    void forgetTheAbandoned();
    [[nodiscard]] Jobs::iterator find(const Job* job);
    [[nodiscard]] static bool isOnScreen(const Job& job);
    [[nodiscard]] static qint64 claimOf(const Job& job);

    Listener listener_;
    Jobs jobs_;
    quint64 asked_ = 0;
    qint64 budgetLeft_;
    int running_ = 0;
    bool isPruning_ = false;
    QObject replies_; // Where workers send what they did; it lives on the thread of the screen.
    QThreadPool workers_;
};

} // namespace corvena
