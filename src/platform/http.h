#pragma once

#include "platform/display/picture_verdict.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "platform/timers.h"

#include <QByteArray>
#include <QPointer>

#include <memory>
#include <set>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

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
    Failed,  ///< No complete answer came, or no whole picture that the decoder draws.
};

using AnswerHandler = std::function<void(const Answer&)>;
using DownloadHandler = std::function<void(Download)>;

/// A request under way, which its owner may end early.
class Call {
public:
    Call() = default;
    /// Ends it with the error flag; a call that is over already, or is ending with an error of its own, is
    /// left alone.
    void abort() const;
    [[nodiscard]] bool isOver() const { return reply_.isNull(); }

private:
    friend class Http;
    explicit Call(QObject* reply) : reply_(reply) {}

    QPointer<QObject> reply_; // A QNetworkReply.
};

/// What a server may cost at most. Real content stays far below each of them.
struct HttpLimits {
    qint64 answerBytes = 16LL << 20;          ///< An answer to `get`, which is JSON.
    qint64 pictureBytes = largestPictureFile; ///< A download, which is a picture.
    qint64 storedBytes = 256LL << 20;         ///< All that downloads keep, in the folders that they fill.
};

/// Asynchronous HTTP. A handler is called exactly once, and never from within the call that asked.
/// A request fails with the error flag after 30 s of silence, and, from a minute after it was sent, as soon
/// as it has come slower than 1 KiB a second on average; one that flows faster is never ended by time.
class Http {
public:
    static constexpr Millis silenceLimit = 30s;
    static constexpr Millis rateFloorFrom = 60s;
    static constexpr qint64 rateFloorBytesPerSecond = 1024;
    static constexpr int redirectLimit = 5;

    Http(Clock& clock, const Files& files, HttpLimits limits = {});
    ~Http();

    Call get(const QString& address, AnswerHandler onAnswer);
    /// Replaces `file` only with the body of a complete 2xx answer, asked for without transfer compression.
    /// Where the folders would hold more than the limit, the pictures used longest ago are removed first.
    Call download(const QString& address, const File& file, DownloadHandler onEnd);

    /// Adds a test of the files, by name, that must stay when downloads make room, such as the pictures on
    /// screen. Only files named as pictures, .jpg, .jpeg or .png, are ever removed.
    void keep(std::function<bool(const QString& fileName)> isKept);

    /// Ends every request under way with the error flag.
    void abortAll();

    [[nodiscard]] int inFlight() const { return inFlight_; }

    /// Each address as a request to it goes out. Qt may send a request again unseen when its connection
    /// drops early, so a server can count more than the app asked for.
    Signal<QString> asked;

private:
    enum class Body { Json, Picture };

    Call fetch(const QString& address, Body kind, AnswerHandler onAnswer);
    void holdToRateFloor(QNetworkReply* reply, Millis sentAt, const std::shared_ptr<Timer>& check);
    [[nodiscard]] bool store(const File& file, const QByteArray& body);
    void count(const QString& folder);
    void makeRoom(const QString& replacing, qint64 adding);
    [[nodiscard]] bool isKept(const QString& fileName) const;

    Clock& clock_;
    const Files& files_;
    const HttpLimits limits_;
    Timers timers_;
    int inFlight_ = 0;
    /// The folders that downloads fill, counted once, and the bytes in them, then kept up to date.
    std::set<QString> countedFolders_;
    qint64 storedBytes_ = 0;
    std::vector<std::function<bool(const QString&)>> kept_;
    std::unique_ptr<QNetworkAccessManager> network_; // Made on first use, to keep it out of the launch.
};

/// What a finished reply amounts to: no answer when it met an error of its own or its body is cut short.
[[nodiscard]] Answer answerOf(QNetworkReply& reply);

/// Whether it is an http or https address with a host. Qt would read local files just as readily.
[[nodiscard]] bool isWebAddress(const QString& address);

/// Whether a TCP connection to "host" or "host:port" opens. Blocks for at most two seconds.
[[nodiscard]] bool probeHost(const QString& hostAndPort);

/// The body of the answer, or nothing when none came. Blocks for at most two seconds.
[[nodiscard]] std::optional<QByteArray> blockingGet(const QString& address);

} // namespace corvena
