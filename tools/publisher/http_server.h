#pragma once

#include "publisher/exchange.h"

#include <functional>
#include <memory>
#include <thread>

namespace corvena::publisher {

/// HTTP on the loopback interface, with a thread for each connection. Destruction closes them all at once.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when the port can't be had.
    explicit HttpServer(int port);
    ~HttpServer();

    /// Call it once. The handler runs on the connections' threads.
    void start(Handler handler);

    /// Such as "127.0.0.1:40123".
    [[nodiscard]] QString host() const { return host_; }

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
    QString host_;
    std::jthread listener_;
};

} // namespace corvena::publisher
