#pragma once

#include <QByteArray>

namespace corvena::publisher {

/// The body as a server sends it with Content-Encoding: gzip.
[[nodiscard]] QByteArray gzipped(const QByteArray& body);

} // namespace corvena::publisher
