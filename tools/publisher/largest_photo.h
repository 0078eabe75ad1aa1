#pragma once

#include <QByteArray>

namespace corvena::publisher {

/// A PNG photo of noise, stored without compression, that is nearly as large as a download may be.
[[nodiscard]] QByteArray largestPhoto();

} // namespace corvena::publisher
