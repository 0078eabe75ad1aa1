#include "platform/network/request.h"

#include "platform/clock.h"

#include <QEvent>
#include <QNetworkReply>

namespace corvena {
namespace {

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

/// The most of a body that waits in memory to go to its file.
constexpr qint64 pieceBytes = 64 << 10;

/// How long `received` bytes keep a request above the rate floor, counted from when it was sent.
Millis coveredBy(qint64 received) {
    return Millis(received * 1000 / Request::rateFloorBytesPerSecond);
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

} // namespace

Answer answerOf(QNetworkReply& reply, qint64 taken) {
    // Qt reports 4xx and 5xx as errors too; those are answers.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply.error();
    const bool statusError = status >= 400 && error >= QNetworkReply::ProxyAuthenticationRequiredError &&
                             error != QNetworkReply::ProtocolFailure;
    if (status == 0 || (error != QNetworkReply::NoError && !statusError))
        return {};
    QByteArray body = reply.readAll();
    if (isCutShort(reply, status, taken + body.size()))
        return {};
    return {.isError = false, .status = status, .body = std::move(body)};
}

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

Request::Request(Clock& clock, QNetworkReply& reply, qint64 largestBody, std::unique_ptr<PartFile> file,
                 Handler onEnd)
    : QObject(&reply), clock_(clock), reply_(reply), largestBody_(largestBody), sentAt_(clock.now()),
      file_(std::move(file)), onEnd_(std::move(onEnd)), timers_(clock) {
    // Qt would otherwise take in a whole body as fast as it comes, whatever is read of it.
    if (file_) {
        reply.setReadBufferSize(pieceBytes);
        file_->onWritten([this] { take(); });
    }
    connect(&reply, &QNetworkReply::readyRead, this, &Request::take);
    connect(&reply, &QNetworkReply::finished, this, &Request::end);
    // An answer that keeps trickling would put off the silence for ever; the rate floor ends it.
    timers_.after(rateFloorFrom, [this] { holdToRateFloor(); });
    awaitMore();
}

void Request::take() {
    if (isTooLarge())
        return endEarly(&reply_);
    if (file_ && file_->hasRoom() && reply_.bytesAvailable() > 0) {
        QByteArray piece = reply_.readAll();
        taken_ += piece.size();
        file_->append(std::move(piece));
    }
    awaitMore();
}

void Request::end() {
    disconnect(&reply_, nullptr, this, nullptr);
    timers_.cancelAllTimers();
    reply_.deleteLater();
    const bool tooLarge = isTooLarge();
    Answer answer = tooLarge ? Answer() : answerOf(reply_, taken_);
    if (file_ && !answer.body.isEmpty())
        file_->append(std::exchange(answer.body, {}));
    onEnd_(answer, std::move(file_));
}

void Request::awaitMore() {
    silence_.cancel();
    silence_ = timers_.after(silenceLimit, [this] { endEarly(&reply_); });
}

void Request::holdToRateFloor() {
    const Millis covered = coveredBy(received());
    const Millis since = clock_.now() - sentAt_;
    if (since > covered)
        return endEarly(&reply_);
    timers_.after(covered - since + 1ms, [this] { holdToRateFloor(); });
}

qint64 Request::received() const {
    return taken_ + reply_.bytesAvailable();
}

bool Request::isTooLarge() const {
    return reply_.header(QNetworkRequest::ContentLengthHeader).toLongLong() > largestBody_ ||
           received() > largestBody_;
}

} // namespace corvena
