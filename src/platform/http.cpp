#include "platform/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QThread>

namespace corvena {
namespace {

constexpr Millis blockingLimit = 2s;
constexpr qint64 largestBody = 64LL << 20;

std::optional<QNetworkRequest> requestFor(const QString& address) {
    if (!isWebAddress(address))
        return std::nullopt;
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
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
    // On a busy machine Qt may take a connection that the server closed early for the end of the body.
    if (const QVariant declared = reply.header(QNetworkRequest::ContentLengthHeader);
        declared.isValid() && body.size() < declared.toLongLong())
        return {};
    return {.isError = false, .status = status, .body = std::move(body)};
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

} // namespace

Http::Http(Clock& clock, const Files& files) : files_(files), timers_(clock) {}

Http::~Http() {
    if (network_)
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            QObject::disconnect(reply, nullptr, network_.get(), nullptr);
}

void Http::get(const QString& address, AnswerHandler onAnswer) {
    const auto request = requestFor(address);
    if (!request) {
        timers_.after(0ms, [onAnswer] { onAnswer({}); });
        return;
    }
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();

    QNetworkReply* reply = network_->get(*request);
    ++inFlight_;
    const auto silence = std::make_shared<Timer>();
    const auto awaitMore = [this, reply, silence](qint64 received) {
        silence->cancel();
        *silence = timers_.after(received > largestBody ? 0ms : silenceLimit, [reply] { reply->abort(); });
    };
    awaitMore(0);
    QObject::connect(reply, &QNetworkReply::readyRead, network_.get(),
                     [reply, awaitMore] { awaitMore(reply->bytesAvailable()); });
    QObject::connect(reply, &QNetworkReply::finished, network_.get(),
                     [this, reply, silence, onAnswer = std::move(onAnswer)] {
                         QObject::disconnect(reply, &QNetworkReply::readyRead, network_.get(), nullptr);
                         silence->cancel();
                         reply->deleteLater();
                         --inFlight_;
                         onAnswer(answerOf(*reply));
                     });
}

void Http::download(const QString& address, const File& file, DownloadHandler onEnd) {
    if (!isPlainFileName(file.name)) {
        timers_.after(0ms, [onEnd] { onEnd(Download::Refused); });
        return;
    }
    get(address, [this, file, onEnd = std::move(onEnd)](const Answer& answer) {
        if (answer.isError)
            onEnd(Download::Failed);
        else
            onEnd(answer.isSuccess() && files_.write(file, answer.body) ? Download::Stored
                                                                        : Download::Refused);
    });
}

void Http::abortAll() {
    if (network_)
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            reply->abort();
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
