#pragma once

#include "publisher/stand_in.h"

#include <httplib.h>

namespace corvena::publisher {

/// A keep-alive client that sends its targets byte for byte, and is patient with a loaded machine.
inline httplib::Client clientOf(const StandIn& standIn) {
    httplib::Client client(standIn.root().chopped(1).toStdString());
    client.set_url_encode(false);
    client.set_keep_alive(true);
    client.set_read_timeout(std::chrono::seconds(20));
    client.set_write_timeout(std::chrono::seconds(20));
    return client;
}

} // namespace corvena::publisher
