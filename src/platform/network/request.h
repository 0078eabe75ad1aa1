#pragma once

#include "platform/network/part_file.h"
#include "platform/timers.h"

#include <QObject>

class QNetworkReply;

namespace corvena {

/// How a GET ended. Any complete answer, whatever its status, has no error flag.
struct Answer {
    bool isError = true;
    int status = 0;
    QByteArray body;

    [[nodiscard]] bool isSuccess() const { return !isError && status / 100 == 2; }
};

/// One GET under way, from its reply to its answer. It owns the reply's time limits and, for a download, the
/// file that the body goes to as it comes; it ends once, through its handler, and goes with its reply.
/// A request fails with the error flag after 30 s of silence, and, from a minute after it was sent, as soon
/// as it has come slower than 1 KiB a second on average; one that flows faster is never ended by time.
class Request : public QObject {
public:
    static constexpr Millis silenceLimit = 30s;
    static constexpr Millis rateFloorFrom = 60s;
    static constexpr qint64 rateFloorBytesPerSecond = 1024;

    /// Gets the answer, whose body is empty when it went to the file, and the file, if there is one.
    using Handler = std::function<void(const Answer&, std::unique_ptr<PartFile>)>;

    /// An answer longer than `largestBody` is a failed try.
    Request(Clock& clock, QNetworkReply& reply, qint64 largestBody, std::unique_ptr<PartFile> file,
            Handler onEnd);

private:
    void take();
    void end();
    void awaitMore();
    /// Ends the reply once it has come slower than the floor, or looks again when it would have, if nothing
    /// more comes.
    void holdToRateFloor();
    [[nodiscard]] qint64 received() const;
    [[nodiscard]] bool isTooLarge() const;

    Clock& clock_;
    QNetworkReply& reply_;
    const qint64 largestBody_;
    const Millis sentAt_;
    std::unique_ptr<PartFile> file_;
    Handler onEnd_;
    qint64 taken_ = 0; ///< What went to the file; the rest of what came waits in the reply.
    Timers timers_;
    Timer silence_;
};

/// What a finished reply amounts to: no answer when it met an error of its own or its body is cut short.
/// `taken` counts what was read of its body already.
[[nodiscard]] Answer answerOf(QNetworkReply& reply, qint64 taken = 0);

/// Ends a reply that is under way with the error flag, once and quietly.
void endEarly(QNetworkReply* reply);

} // namespace corvena
