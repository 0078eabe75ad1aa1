#include "publisher/http_server.h"

#include <httplib.h>
#include <poll.h>

#include <future>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace corvena::publisher {

namespace {

constexpr auto loopback = "127.0.0.1";
constexpr qsizetype pieceBytes = 64 << 10;

/// Whether the answer just sent on this connection's thread ends with the connection.
thread_local bool closesItsConnection = false;

/// With a fixed pool, idle and held connections could starve the others.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        threads_.remove_if([](const auto& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        threads_.push_back(std::async(std::launch::async, std::move(task)));
    }

    void shutdown() override { threads_.clear(); }

private:
    std::list<std::future<void>> threads_;
};

bool awaitInput(socket_t socket) {
    pollfd watched{.fd = socket, .events = POLLIN};
    while (::poll(&watched, 1, -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

/// Gives the body in pieces to a provider that calls back until it is done.
httplib::ContentProviderWithoutLength piecesOf(const QByteArray& body) {
    return [body](size_t offset, httplib::DataSink& sink) {
        const auto sent = static_cast<qsizetype>(offset);
        if (sent >= body.size()) {
            sink.done();
            return true;
        }
        return sink.write(body.data() + sent, std::min(pieceBytes, body.size() - sent));
    };
}

void send(const Response& response, httplib::Response& out) {
    const std::string contentType = response.contentType.toStdString();
    if (!response.contentEncoding.isEmpty())
        out.set_header("Content-Encoding", response.contentEncoding.toStdString());
    if (response.delivery == Delivery::Cut) {
        const QByteArray body = response.body.leftJustified(2, ' ');
        const auto firstHalf = [body](httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        if (response.framing == Framing::Chunked)
            out.set_chunked_content_provider(
                contentType, [firstHalf](size_t, httplib::DataSink& sink) { return firstHalf(sink); });
        else
            out.set_content_provider(
                body.size(), contentType,
                [firstHalf](size_t, size_t, httplib::DataSink& sink) { return firstHalf(sink); });
        return;
    }
    // Left unset, the status becomes 200, or 206 when a range was asked for.
    if (response.status != 200)
        out.status = response.status;
    if (!response.location.isEmpty())
        out.set_header("Location", response.location.toStdString());
    if (!response.setCookie.isEmpty())
        out.set_header("Set-Cookie", response.setCookie.toStdString());
    out.set_header("Accept-Ranges", "bytes");
    if (response.delivery == Delivery::Trickle || response.delivery == Delivery::Paced) {
        out.set_content_provider(
            response.body.size(), contentType,
            [body = response.body, awaitPiece = response.awaitPiece](size_t offset, size_t,
                                                                     httplib::DataSink& sink) {
                const auto sent = static_cast<qsizetype>(offset);
                const qsizetype piece = std::min(awaitPiece(sent), body.size() - sent);
                return piece > 0 && sink.write(body.data() + sent, piece);
            },
            [onEnd = response.onPiecesEnd](bool) { onEnd(); });
        return;
    }
    switch (response.framing) {
    case Framing::Length:
        // An empty body is never asked of a provider, which the library then takes for one that failed.
        if (response.body.isEmpty()) {
            out.set_content("", contentType);
            return;
        }
        // From the body itself, which a copy per answer would make the app that is tested seem larger.
        out.set_content_provider(
            response.body.size(), contentType,
            [body = response.body](size_t offset, size_t length, httplib::DataSink& sink) {
                const auto sent = static_cast<qsizetype>(offset);
                const qsizetype piece =
                    std::min({pieceBytes, static_cast<qsizetype>(length), body.size() - sent});
                return piece > 0 && sink.write(body.data() + sent, piece);
            });
        return;
    case Framing::Chunked:
        out.set_chunked_content_provider(contentType, piecesOf(response.body));
        return;
    case Framing::Close:
        out.set_header("Connection", "close");
        out.set_content_provider(contentType, piecesOf(response.body));
        closesItsConnection = true;
        return;
    }
}

} // namespace

/// The library's server waits out every keep-alive connection when it stops. This one knows its sockets,
/// and closes them.
class HttpServer::Engine : public httplib::Server {
public:
    Engine() {
        new_task_queue = [] { return new ThreadPerConnection; };
        set_tcp_nodelay(true);
        // The default options would let two servers share a port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    int bindLoopback(int port) {
        const int bound = port == 0 ? bind_to_any_port(loopback) : bind_to_port(loopback, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port));
        // The library's backlog of five overflows in a burst, which costs a client a whole second.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    void closeAll() {
        stop();
        const std::scoped_lock lock(mutex_);
        closing_ = true;
        for (const socket_t socket : sockets_)
            ::shutdown(socket, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        if (remember(socket)) {
            while (awaitInput(socket) && serveOneRequest(socket)) {
            }
        }
        const std::scoped_lock lock(mutex_);
        sockets_.erase(socket);
        ::shutdown(socket, SHUT_RDWR);
        return ::close(socket) == 0;
    }

    bool remember(socket_t socket) {
        const std::scoped_lock lock(mutex_);
        sockets_.insert(socket);
        return !closing_;
    }

    /// Tells whether the connection may carry another.
    bool serveOneRequest(socket_t socket) {
        // Compressing for the loopback interface would only cost time.
        const auto uncompressed = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
        bool closed = false;
        closesItsConnection = false;
        const bool served = httplib::detail::process_client_socket(
            socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
            [&](httplib::Stream& stream) { return process_request(stream, false, closed, uncompressed); });
        return served && !closed && !closesItsConnection;
    }

    std::mutex mutex_;
    std::set<socket_t> sockets_;
    bool closing_ = false;
};

HttpServer::HttpServer(int port)
    : engine_(std::make_unique<Engine>()),
      host_(QString("%1:%2").arg(loopback).arg(engine_->bindLoopback(port))) {}

HttpServer::~HttpServer() {
    engine_->closeAll();
}

void HttpServer::start(Handler handler) {
    engine_->set_pre_routing_handler(
        [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
            send(handler({.target = QString::fromLatin1(in.target.c_str()),
                          .cookie = QString::fromStdString(in.get_header_value("Cookie"))}),
                 out);
            return httplib::Server::HandlerResponse::Handled;
        });
    listener_ = std::jthread([this] { engine_->listen_after_bind(); });
    // The library ignores a stop that comes before its loop runs.
    while (!engine_->is_running())
        std::this_thread::yield();
}

} // namespace corvena::publisher
