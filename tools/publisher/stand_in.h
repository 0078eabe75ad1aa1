#pragma once

#include "publisher/exchange.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace corvena::publisher {

/// A loopback server that stands in for the publisher and for every other site that the app talks to.
/// It serves from construction to destruction, on threads of its own; every member is thread-safe.
/// Its pictures and maps need a QGuiApplication that outlives it.
///
/// A fault applies to each request whose raw target contains `match`, or is the `Whole` target. The latest
/// matching one wins.
class StandIn {
public:
    /// Gives the answer to send in place of `normal`, or nothing to leave the request to the earlier faults.
    /// Interceptors run one at a time, so they may keep state.
    using Interceptor = std::function<std::optional<Response>(const Request&, const Response& normal)>;

    static constexpr int always = -1;

    /// Port 0 takes a free one. Throws std::runtime_error when the port can't be had.
    explicit StandIn(int port = 0);
    ~StandIn();

    /// Such as "http://127.0.0.1:40123/".
    [[nodiscard]] QString root() const;
    void setCatalogueVersion(int version);

    /// Closes the connection in the middle of the body.
    void cut(const QString& match, int times = always);
    void answer(const QString& match, const QByteArray& body, int status = 200, int times = always);
    void redirect(const QString& match, const QString& to);
    /// Stays silent until `release`.
    void hold(const QString& match);
    /// Sends the answer a byte at a time, one every few milliseconds; it counts as held while it lasts.
    void trickle(const QString& match);
    void intercept(Interceptor interceptor);

    /// Answers the held requests and forgets every `hold`.
    void release();
    [[nodiscard]] int held() const;
    /// Lets a paced answer, one whose delivery is `Paced`, send `bytes` more of its body than it has been let
    /// so far, and waits until it has sent them, has ended or hasn't come; it counts as held while it lasts.
    /// False when that took more than 20 s.
    bool letPacedGo(qsizetype bytes);
    /// The bytes that trickles have sent so far.
    [[nodiscard]] int trickled() const;
    /// Forgets every fault and interceptor, and answers the held requests.
    void clearFaults();

    /// In order of arrival.
    [[nodiscard]] QList<Request> requests() const;
    [[nodiscard]] int count(const QString& match) const;
    void clearRequests();

    /// The raw target of one request, query included, for a fault or a count that no other target may meet.
    struct Whole {
        QString target;
    };
    void cut(const Whole& target, int times = always);
    void answer(const Whole& target, const QByteArray& body, int status = 200, int times = always);
    [[nodiscard]] int count(const Whole& target) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace corvena::publisher
