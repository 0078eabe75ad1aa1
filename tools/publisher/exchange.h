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
    /// The headers and part of the body, framed as given, then the connection closes. A connection that
    /// closed before any byte would not do as a fault, because Qt silently sends such a request again.
    Cut,
    /// Nothing until the stand-in is told to release it, then the whole.
    Held,
    /// The headers at once, then the body a byte at a time, one every few milliseconds.
    Trickle,
    /// The headers at once, then the body as fast as `StandIn::letPacedGo` lets it go.
    Paced,
};

/// How the end of the body is told.
enum class Framing {
    Length,  ///< By a Content-Length.
    Chunked, ///< By the last of its chunks.
    Close,   ///< By the end of the connection.
};

struct Response {
    int status = 200;
    QString contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QString location;
    QString setCookie;
    /// Sent as it is: the body is already encoded so.
    QString contentEncoding;
    Framing framing = Framing::Length;
    Delivery delivery = Delivery::Whole;
    /// For a trickle or a paced answer: waits until more of the body may go, and gives how many bytes, or 0
    /// to end it there. Told of the end, when all is sent or the client has gone.
    std::function<qsizetype(qsizetype sent)> awaitPiece;
    std::function<void()> onPiecesEnd;
};

} // namespace corvena::publisher
