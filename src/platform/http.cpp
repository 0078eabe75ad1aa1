#include "platform/http.h"

#include "platform/clock.h"
#include "platform/display/picture_verdict.h"

#include <QDir>
#include <QEvent>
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
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setMaximumRedirectsAllowed(Http::redirectLimit);
    return request;
}

/// When a connection closes in the middle of a body, Qt now and then hands over what came as if it were
/// whole. The declared length tells, unless Qt has unpacked the body: it does so only when the request
/// left the encoding to it, and then the length is that of the compressed body. Some statuses declare the
/// length of a body that they never carry.
bool isCutShort(const QNetworkReply& reply, int status, qint64 bodyBytes) {
    const QVariant declared = reply.header(QNetworkRequest::ContentLengthHeader);
    const bool unpacked =
        reply.hasRawHeader("Content-Encoding") && !reply.request().hasRawHeader("Accept-Encoding");
    return declared.isValid() && bodyBytes < declared.toLongLong() && !unpacked && status != 204 &&
           status != 304;
}

/// How long `received` bytes keep a request above the rate floor, counted from when it was sent.
Millis coveredBy(qint64 received) {
    return Millis(received * 1000 / Http::rateFloorBytesPerSecond);
}

} // namespace

Answer answerOf(QNetworkReply& reply) {
    // Qt reports 4xx and 5xx as errors too; those are answers.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply.error();
    const bool statusError = status >= 400 && error >= QNetworkReply::ProxyAuthenticationRequiredError &&
                             error != QNetworkReply::ProtocolFailure;
    if (status == 0 || (error != QNetworkReply::NoError && !statusError))
        return {};
    QByteArray body = reply.readAll();
    if (isCutShort(reply, status, body.size()))
        return {};
    return {.isError = false, .status = status, .body = std::move(body)};
}

namespace {

/// Name look-ups can't be given a time limit, so the work runs on a thread that can be left behind.
template <class Result>
Result withinBlockingLimit(std::function<Result()> work) {
    const auto result = std::make_shared<Result>();
    QThread* thread = QThread::create([result, work = std::move(work)] { *result = work(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return thread->wait(QDeadlineTimer(blockingLimit)) ? *result : Result{};
}

/// Swallows the queued calls that a reply's connection, on its own thread, still makes to the reply.
class DeafToItsConnection : public QObject {
public:
    explicit DeafToItsConnection(QNetworkReply* reply) : QObject(reply) { reply->installEventFilter(this); }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::MetaCall;
    }
};

/// Qt takes a second error of a reply for an internal fault and warns. A reply that has met an error
/// finishes of its own accord, in a later event, so it is left to that. A cancelled one may still be
/// told of an error that its connection sent before it learnt of the cancel; nothing the connection
/// says after a cancel matters, so the reply stops listening to it.
void endEarly(QNetworkReply* reply) {
    if (reply && reply->isRunning() && reply->error() == QNetworkReply::NoError) {
        new DeafToItsConnection(reply);
        reply->abort();
    }
}

} // namespace

void Call::abort() const {
    endEarly(static_cast<QNetworkReply*>(reply_.data()));
}

Http::Http(Clock& clock, const Files& files, HttpLimits limits)
    : clock_(clock), files_(files), limits_(limits), timers_(clock) {}

Http::~Http() {
    if (network_)
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            QObject::disconnect(reply, nullptr, network_.get(), nullptr);
}

Call Http::get(const QString& address, AnswerHandler onAnswer) {
    return fetch(address, Body::Json, std::move(onAnswer));
}

Call Http::fetch(const QString& address, Body kind, AnswerHandler onAnswer) {
    auto request = requestFor(address);
    if (!request) {
        timers_.after(0ms, [onAnswer] { onAnswer({}); });
        return {};
    }
    // Unpacked by Qt, a compressed picture cut short could not be told from a whole one.
    if (kind == Body::Picture)
        request->setRawHeader("Accept-Encoding", "identity");
    const qint64 largestBody = kind == Body::Json ? limits_.answerBytes : limits_.pictureBytes;
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();

    asked.send(address);
    QNetworkReply* reply = network_->get(*request);
    ++inFlight_;
    // An answer that keeps trickling would reset the silence for ever; the rate floor ends it.
    const auto silence = std::make_shared<Timer>();
    const auto rateCheck = std::make_shared<Timer>();
    const Millis sentAt = clock_.now();
    *rateCheck = timers_.after(
        rateFloorFrom, [this, reply, sentAt, rateCheck] { holdToRateFloor(reply, sentAt, rateCheck); });
    const auto awaitMore = [this, reply, silence] {
        silence->cancel();
        *silence = timers_.after(silenceLimit, [reply] { endEarly(reply); });
    };
    awaitMore();
    const auto tooLarge = [reply, largestBody] {
        return reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > largestBody ||
               reply->bytesAvailable() > largestBody;
    };
    QObject::connect(reply, &QNetworkReply::readyRead, network_.get(), [reply, awaitMore, tooLarge] {
        if (tooLarge())
            endEarly(reply);
        else
            awaitMore();
    });
    QObject::connect(reply, &QNetworkReply::finished, network_.get(),
                     [this, reply, silence, rateCheck, tooLarge, onAnswer = std::move(onAnswer)] {
                         QObject::disconnect(reply, &QNetworkReply::readyRead, network_.get(), nullptr);
                         silence->cancel();
                         rateCheck->cancel();
                         reply->deleteLater();
                         --inFlight_;
                         onAnswer(tooLarge() ? Answer() : answerOf(*reply));
                     });
    return Call(reply);
}

/// Ends the reply once it has come slower than the floor, or looks again when it would have, if nothing more
/// comes. Nothing of the body is read before it has all come, so what is available is all that came.
void Http::holdToRateFloor(QNetworkReply* reply, Millis sentAt, const std::shared_ptr<Timer>& check) {
    const Millis covered = coveredBy(reply->bytesAvailable());
    const Millis since = clock_.now() - sentAt;
    if (since > covered) {
        endEarly(reply);
        return;
    }
    *check = timers_.after(covered - since + 1ms,
                           [this, reply, sentAt, check] { holdToRateFloor(reply, sentAt, check); });
}

Call Http::download(const QString& address, const File& file, DownloadHandler onEnd) {
    if (!isPlainFileName(file.name)) {
        timers_.after(0ms, [onEnd] { onEnd(Download::Refused); });
        return {};
    }
    return fetch(address, Body::Picture, [this, file, onEnd = std::move(onEnd)](const Answer& answer) {
        // A picture that is not whole is what a connection cut short leaves: a failed try, like any other.
        if (answer.isError || (answer.isSuccess() && !judgePicture(answer.body)))
            onEnd(Download::Failed);
        else
            onEnd(answer.isSuccess() && store(file, answer.body) ? Download::Stored : Download::Refused);
    });
}

void Http::keep(std::function<bool(const QString& fileName)> isKept) {
    kept_.push_back(std::move(isKept));
}

bool Http::store(const File& file, const QByteArray& body) {
    const QFileInfo target(files_.path(file));
    count(target.absolutePath());
    const qint64 replaced = target.exists() ? target.size() : 0;
    if (storedBytes_ - replaced + body.size() > limits_.storedBytes)
        makeRoom(target.absoluteFilePath(), body.size() - replaced);
    if (!files_.write(file, body))
        return false;
    storedBytes_ += body.size() - replaced;
    return true;
}

void Http::count(const QString& folder) {
    if (countedFolders_.insert(folder).second)
        for (const QFileInfo& each : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            storedBytes_ += each.size();
}

/// Counts the folders afresh, since others may have written to them, and removes pictures until `adding`
/// more bytes fit or none is left that may go; a picture within its own limit is kept even then.
void Http::makeRoom(const QString& replacing, qint64 adding) {
    static const QStringList pictureSuffixes{"jpg", "jpeg", "png"};
    std::vector<QFileInfo> pictures;
    storedBytes_ = 0;
    for (const QString& folder : countedFolders_)
        for (const QFileInfo& each : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            storedBytes_ += each.size();
            if (pictureSuffixes.contains(each.suffix(), Qt::CaseInsensitive) &&
                each.absoluteFilePath() != replacing)
                pictures.push_back(each);
        }
    std::ranges::sort(pictures, {}, [](const QFileInfo& each) { return each.lastRead(); });
    for (const QFileInfo& picture : pictures) {
        if (storedBytes_ + adding <= limits_.storedBytes)
            return;
        if (!isKept(picture.fileName()) && QFile::remove(picture.absoluteFilePath()))
            storedBytes_ -= picture.size();
    }
}

bool Http::isKept(const QString& fileName) const {
    return std::ranges::any_of(kept_, [&](const auto& keeps) { return keeps(fileName); });
}

void Http::abortAll() {
    if (network_)
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            endEarly(reply);
}

bool isWebAddress(const QString& address) {
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool probeHost(const QString& hostAndPort) {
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
        QNetworkAccessManager network;
        network.setTransferTimeout(static_cast<int>(blockingLimit.count()));
        QNetworkReply* reply = network.get(*request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const Answer answer = answerOf(*reply);
        return answer.isError ? Body() : answer.body;
    });
}

} // namespace corvena
