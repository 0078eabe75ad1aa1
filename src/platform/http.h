#pragma once

#include "platform/files.h"
#include "platform/timers.h"

#include <QByteArray>

#include <memory>

class QNetworkAccessManager;

namespace corvena {

/// How a GET ended. Any complete answer, whatever its status, has no error flag.
struct Answer {
    bool isError = true;
    int status = 0;
    QByteArray body;

    [[nodiscard]] bool isSuccess() const { return !isError && status / 100 == 2; }
};

enum class Download {
    Stored,
    Refused, ///< The server answered but not with the file, or the file can't be kept under that name.
    Failed,  ///< No complete answer came.
};

using AnswerHandler = std::function<void(const Answer&)>;
using DownloadHandler = std::function<void(Download)>;

/// Asynchronous HTTP. A handler is called exactly once, and never from within the call that asked.
class Http {
public:
    static constexpr Millis silenceLimit = 30s;

    Http(Clock& clock, const Files& files);
    ~Http();

    void get(const QString& address, AnswerHandler onAnswer);
    /// Replaces `file` only with the body of a complete 2xx answer.
    void download(const QString& address, const File& file, DownloadHandler onEnd);

    /// Ends every request under way with the error flag.
    void abortAll();

    [[nodiscard]] int inFlight() const { return inFlight_; }

private:
    const Files& files_;
    Timers timers_;
    int inFlight_ = 0;
    std::unique_ptr<QNetworkAccessManager> network_; // Made on first use, to keep it out of the launch.
};

/// Whether it is an http or https address with a host. Qt would read local files just as readily.
[[nodiscard]] bool isWebAddress(const QString& address);

/// Whether a TCP connection to "host" or "host:port" opens. Blocks for at most two seconds.
[[nodiscard]] bool probeHost(const QString& hostAndPort);

/// The body of the answer, or nothing when none came. Blocks for at most two seconds.
[[nodiscard]] std::optional<QByteArray> blockingGet(const QString& address);

} // namespace corvena
