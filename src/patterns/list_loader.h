#pragma once

#include "patterns/retries.h"

namespace corvena {

struct ListRequest {
    QString address;
    /// With a connection, before anything is sent: the moment to log which kind it is.
    std::function<void(Connection)> onConnected;
    std::function<void(const QByteArray& body)> onAnswer;
};

struct Thumbnail {
    RemotePicture picture;
    std::optional<QString> retryAddress;
};

/// Fetches what a list scene shows: its records, then a thumbnail for each. Between them, the failures of
/// one visit raise the no-internet alert once.
class ListLoader : public PagePart {
public:
    /// `alertEffect` is how the alert's "OK" brings in the main menu.
    ListLoader(const PagePart& page, Effect alertEffect);

    /// Checks the connection now and sends the request 300 ms later, up to four times.
    void requestList(const ListRequest& list);

    /// Starts one download every 200 ms, so that a long list doesn't flood the connection.
    /// `thumbnailAt` is asked for each index when its turn has come.
    void loadThumbnails(int count, std::function<Thumbnail(int index)> thumbnailAt);

private:
    Action noInternet_;
    AlertOnce alert_;
};

struct NoListingSpec {
    QString caption = "| Ninguno | No listing | Kein Angebot | Nessuno";
    int fontSize = 20;
    Millis fadeIn = 3000ms;
};

/// The box in the middle of the screen that stands for an empty answer.
void showNoListing(const PagePart& page, const NoListingSpec& spec = {});

} // namespace corvena
