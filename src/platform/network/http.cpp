/*
 * Sends requests through one network manager and brings each answer to its handler. `get` and
 * `download` both go through `send`, which gives the reply to a `Request`; a complete download
 * then goes through `store`, where its file is put in place and the folders make room, before
 * `end` reports it. `inFlight_` rises in `send` and falls as each request ends. `probeHost` and
 * `blockingGet` stand apart: they make their caller wait while a thread of their own does the
 * work.
 */
#include "platform/network/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QThread>

namespace corvena {
namespace {

constexpr Millis blockingLimit = 2s;

std::optional<QNetworkRequest> requestFor(const QString& address) {
    if (!isWebAddress(address))
        return std::nullopt;
    QNetworkRequest request{QUrl(address)};
    // Cookies are neither sent from the manager's jar nor saved to it.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setMaximumRedirectsAllowed(Http::redirectLimit);
    return request;
}

/// Name look-ups can't be given a time limit, so the work runs on a thread that can be left behind.
template <class Result>
Result withinBlockingLimit(std::function<Result()> work) {
    // Shared, since a thread left behind may write its result after this function has returned.
    const auto result = std::make_shared<Result>();
    QThread* thread = QThread::create([result, work = std::move(work)] { *result = work(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    // Past the limit the result is not read, as the thread may still be writing it; the caller
    // gets an empty one, which is false for `probeHost` and no body for `blockingGet`.
    return thread->wait(QDeadlineTimer(blockingLimit)) ? *result : Result{};
}

} // namespace

void Call::abort() const {
    endEarly(static_cast<QNetworkReply*>(reply_.data()));
}

Http::Http(Clock& clock, const Files& files, DiskQueue& disk, HttpLimits limits)
    : clock_(clock), files_(files), limits_(limits), timers_(clock), disk_(disk),
      folders_(disk_, files, {files.folder(Folder::Documents), files.folder(Folder::Temporary)},
               limits.storedBytes) {}

Http::~Http() {
    // The replies are the manager's children and are deleted with it. Disconnected first, they
    // can't signal into an `Http` that is being taken apart.
    if (network_)
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            QObject::disconnect(reply, nullptr, nullptr, nullptr);
}

Call Http::get(const QString& address, AnswerHandler onAnswer) {
    return send(address, nullptr, [this, onAnswer = std::move(onAnswer)](const Answer& answer, auto) {
        // Lowered first, so that a handler that looks at `inFlight` no longer finds its own
        // request there.
        --inFlight_;
        onAnswer(answer);
    });
}

Call Http::download(const QString& address, const File& file, DownloadHandler onEnd) {
    if (!isPlainFileName(file.name)) {
        // Goes through a timer because a handler is never called from within the call that asked.
        // Nothing was counted yet, so `end` is not used.
        timers_.after(0ms, [onEnd] { onEnd(Download::Refused); });
        return {};
    }
    const QString path = files_.path(file);
    auto part = std::make_unique<PartFile>(
        disk_, files_, file, [this](Action then) { folders_.makeRoomForWrite(std::move(then)); });
    return send(address, std::move(part),
                [this, path, onEnd = std::move(onEnd)](const Answer& answer, std::unique_ptr<PartFile> body) {
                    // Used only when the answer is no success. `body` is null when `send` turned
                    // the address down, and then there is no part to discard.
                    const Download outcome = answer.isError ? Download::Failed : Download::Refused;
                    if (answer.isSuccess())
                        store(path, std::move(body), onEnd);
                    else if (body)
                        body->discard([this, onEnd, outcome] { end(onEnd, outcome); });
                    else
                        end(onEnd, outcome);
                });
}

void Http::store(const QString& path, std::unique_ptr<PartFile> file, const DownloadHandler& onEnd) {
    // `file` is destroyed when this function returns, before the disk is done; `keep` has by then
    // handed the part's shared state to the queue, so the destructor doesn't discard it.
    file->keep([this, path, onEnd](Kept kept) {
        // `Stored` is reported only after the folders have made room, with this path spared.
        if (kept.outcome == Kept::Whole)
            folders_.add(path, kept.version, [this, onEnd] { end(onEnd, Download::Stored); });
        else
            end(onEnd, kept.outcome == Kept::NoPicture ? Download::Failed : Download::Refused);
    });
}

/// A download counts as in flight until its file is in place or gone, so that nothing waits for it in vain.
void Http::end(const DownloadHandler& onEnd, Download outcome) {
    --inFlight_;
    onEnd(outcome);
}

Call Http::send(const QString& address, std::unique_ptr<PartFile> file, Request::Handler onEnd) {
    auto request = requestFor(address);
    if (!request) {
        // Each handler ends what is in flight.
        timers_.after(0ms, [this, onEnd] {
            ++inFlight_;
            onEnd({}, nullptr);
        });
        return {};
    }
    // Unpacked by Qt, a compressed picture cut short could not be told from a whole one.
    if (file)
        request->setRawHeader("Accept-Encoding", "identity");
    const qint64 largestBody = file ? limits_.pictureBytes : limits_.answerBytes;
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();

    asked.send(address);
    QNetworkReply* reply = network_->get(*request);
    ++inFlight_;
    new Request(clock_, *reply, largestBody, std::move(file), std::move(onEnd));
    // The call holds the reply weakly, so it counts as over once the reply is deleted.
    return Call(reply);
}

void Http::keep(std::function<QSet<QString>()> keptNames) {
    folders_.keep(std::move(keptNames));
}

void Http::abortAll() {
    // The list is taken once, so a request sent by a handler during the loop is not ended with the
    // others.
    if (network_)
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            endEarly(reply);
}

bool isWebAddress(const QString& address) {
    const QUrl url(address);
    // QUrl gives the scheme in lower case, so "HTTP" passes as well.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool probeHost(const QString& hostAndPort) {
    // The scheme is there only so that QUrl splits the text: "host:8080" gives port 8080, and
    // "host" falls back to 80.
    return withinBlockingLimit<bool>([url = QUrl("tcp://" + hostAndPort)] {
        QTcpSocket socket;
        socket.connectToHost(url.host(), static_cast<quint16>(url.port(80)));
        return socket.waitForConnected(static_cast<int>(blockingLimit.count()));
    });
}

std::optional<QByteArray> blockingGet(const QString& address) {
    using Body = std::optional<QByteArray>;
    return withinBlockingLimit<Body>([address]() -> Body {
        const auto request = requestFor(address);
        if (!request)
            return std::nullopt;
        // Made here because a manager must be used on the thread it belongs to; the shared one
        // belongs to another.
        QNetworkAccessManager network;
        network.setTransferTimeout(static_cast<int>(blockingLimit.count()));
        QNetworkReply* reply = network.get(*request);
        // This thread runs no event loop of its own, and without one the reply would never finish.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const Answer answer = answerOf(*reply);
        return answer.isError ? Body() : answer.body;
    });
}

} // namespace corvena
