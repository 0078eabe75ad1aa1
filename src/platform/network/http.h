#pragma once

#include "platform/network/folder_keeper.h"
#include "platform/network/request.h"
#include "platform/pictures/picture_verdict.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace corvena {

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
    /// All that the app's folders hold, whoever wrote it, where the disk leaves them that much.
    qint64 storedBytes = 256LL << 20;
};

/// Asynchronous HTTP, with the time limits of a `Request`. A handler is called exactly once, and never from
/// within the call that asked.
class Http {
public:
    static constexpr Millis silenceLimit = Request::silenceLimit;
    static constexpr int redirectLimit = 5;

    /// Downloads go to the disk through `disk`.
    Http(Clock& clock, const Files& files, DiskQueue& disk, HttpLimits limits = {});
    ~Http();

    Call get(const QString& address, AnswerHandler onAnswer);
    /// Replaces `file` only with the body of a complete 2xx answer, asked for without transfer compression,
    /// that is a whole picture. The body goes to the disk as it comes, off this thread, and is stored once
    /// its folder is synced. Where the folders then hold more than the limit, or than the disk leaves them,
    /// the pictures used longest ago are removed; so they are when the disk is full, and the write tried
    /// once more.
    Call download(const QString& address, const File& file, DownloadHandler onEnd);

    /// Adds the names of files that must stay when downloads make room, such as the pictures on screen, asked
    /// once each time. Only files named as pictures, .jpg, .jpeg or .png, are ever removed.
    void keep(std::function<QSet<QString>()> keptNames);

    /// Ends every request under way with the error flag.
    void abortAll();

    [[nodiscard]] int inFlight() const { return inFlight_; }

    /// Each address as a request to it goes out. Qt may send a request again unseen when its connection
    /// drops early, so a server can count more than the app asked for.
    Signal<QString> asked;

private:
    Call send(const QString& address, std::unique_ptr<PartFile> file, Request::Handler onEnd);
    void store(const QString& path, std::unique_ptr<PartFile> file, const DownloadHandler& onEnd);
    void end(const DownloadHandler& onEnd, Download outcome);

    Clock& clock_;
    const Files& files_;
    const HttpLimits limits_;
    Timers timers_;
    int inFlight_ = 0;
    DiskQueue& disk_;
    FolderKeeper folders_;
    std::unique_ptr<QNetworkAccessManager> network_; // Made on first use, to keep it out of the launch.
};

/// Whether it is an http or https address with a host. Qt would read local files just as readily.
[[nodiscard]] bool isWebAddress(const QString& address);

/// Whether a TCP connection to "host" or "host:port" opens. Blocks for at most two seconds.
[[nodiscard]] bool probeHost(const QString& hostAndPort);

/// The body of the answer, or nothing when none came. Blocks for at most two seconds.
[[nodiscard]] std::optional<QByteArray> blockingGet(const QString& address);

} // namespace corvena
