#include "platform/http.h"

#include "platform/display/picture_header.h"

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
/// whole. The declared length tells; a compressed body is measured before it is unpacked, and some
/// statuses declare the length of a body that they never carry.
bool isCutShort(const QNetworkReply& reply, int status, qint64 bodyBytes) {
    const QVariant declared = reply.header(QNetworkRequest::ContentLengthHeader);
    return declared.isValid() && bodyBytes < declared.toLongLong() &&
           !reply.hasRawHeader("Content-Encoding") && status != 204 && status != 304;
}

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

/// Only a PNG or JPEG whose header claims no more pixels than we decode is a picture worth keeping.
bool isPictureWithinBudget(const QByteArray& body) {
    const auto header = readPictureHeader(body);
    return header && isWithinBudget(header->size);
}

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
    : files_(files), limits_(limits), timers_(clock) {}

Http::~Http() {
    if (network_)
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            QObject::disconnect(reply, nullptr, network_.get(), nullptr);
}

Call Http::get(const QString& address, AnswerHandler onAnswer) {
    return fetch(address, limits_.answerBytes, std::move(onAnswer));
}

Call Http::fetch(const QString& address, qint64 largestBody, AnswerHandler onAnswer) {
    const auto request = requestFor(address);
    if (!request) {
        timers_.after(0ms, [onAnswer] { onAnswer({}); });
        return {};
    }
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();

    asked.send(address);
    QNetworkReply* reply = network_->get(*request);
    ++inFlight_;
    // An answer that keeps trickling would reset the silence for ever; the whole of it has its own limit.
    const auto silence = std::make_shared<Timer>();
    const Timer whole = timers_.after(answerLimit, [reply] { endEarly(reply); });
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
                     [this, reply, silence, whole, tooLarge, onAnswer = std::move(onAnswer)] {
                         QObject::disconnect(reply, &QNetworkReply::readyRead, network_.get(), nullptr);
                         silence->cancel();
                         whole.cancel();
                         reply->deleteLater();
                         --inFlight_;
                         onAnswer(tooLarge() ? Answer() : answerOf(*reply));
                     });
    return Call(reply);
}

Call Http::download(const QString& address, const File& file, DownloadHandler onEnd) {
    if (!isPlainFileName(file.name)) {
        timers_.after(0ms, [onEnd] { onEnd(Download::Refused); });
        return {};
    }
    return fetch(address, limits_.pictureBytes, [this, file, onEnd = std::move(onEnd)](const Answer& answer) {
        if (answer.isError)
            onEnd(Download::Failed);
        else
            onEnd(answer.isSuccess() && isPictureWithinBudget(answer.body) && store(file, answer.body)
                      ? Download::Stored
                      : Download::Refused);
    });
}

bool Http::store(const File& file, const QByteArray& body) {
    const QFileInfo target(files_.path(file));
    const QString folder = target.absolutePath();
    auto [counted, isNew] = folderBytes_.try_emplace(folder, 0);
    if (isNew)
        for (const QFileInfo& each : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            counted->second += each.size();
    const qint64 replaced = target.exists() ? target.size() : 0;
    qint64 stored = 0;
    for (const auto& [path, bytes] : folderBytes_)
        stored += bytes;
    if (stored - replaced + body.size() > limits_.storedBytes || !files_.write(file, body))
        return false;
    counted->second += body.size() - replaced;
    return true;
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
