#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace corvena::publisher {

struct Request {
    /// The path and query exactly as they were sent.
    QString target;
    /// The Cookie header; empty when there was none.
    QString cookie;
};

enum class Delivery {
    Whole,
    /// The headers and part of the body, then the connection closes. A connection that closed before any
    /// byte would not do as a fault, because Qt silently sends such a request again.
    Cut,
    /// Nothing until the stand-in is told to release it, then the whole.
    Held,
    /// The headers at once, then the body a byte at a time, one every few milliseconds.
    Trickle,
};

struct Response {
    int status = 200;
    QString contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QString location;
    QString setCookie;
    Delivery delivery = Delivery::Whole;
    /// For a trickle: told of each byte sent, and of the end, when all is sent or the client has gone.
    std::function<void()> onTrickled;
    std::function<void()> onTrickleEnd;
};

} // namespace corvena::publisher
