#pragma once

#include "platform/pictures/picture_verdict.h"

#include <QFile>
#include <QImage>

#include <optional>
#include <variant>

struct stat;

namespace corvena {

/// What tells one content of a file from the next, without reading it.
struct FileVersion {
    qint64 size = -1;    ///< Negative for a file that is missing.
    qint64 modified = 0; ///< In nanoseconds.
    quint64 node = 0;    ///< A file replaced whole is a new node.
    bool operator==(const FileVersion&) const = default;
};

/// Nothing, a size below zero, for a file that is missing or no plain file (a link included).
[[nodiscard]] FileVersion versionOf(const QString& path);
[[nodiscard]] FileVersion versionFrom(const struct stat& status);

/// The file is gone or holds another version than the one asked for.
struct ChangedMeanwhile {};

/// A picture file mapped for reading, as long as it is still the version that was asked for.
class MappedPicture {
public:
    /// Its bytes, or why there are none.
    using Bytes = std::variant<QByteArrayView, ChangedMeanwhile, PictureFailure>;

    MappedPicture(const QString& path, const FileVersion& version);
    ~MappedPicture();
    MappedPicture(const MappedPicture&) = delete;
    MappedPicture& operator=(const MappedPicture&) = delete;

    /// Corrupt for a file larger than any picture that is read, which is its own fault; Unavailable when
    /// the file is still that version but can't be opened or mapped now (no descriptor or memory left).
    [[nodiscard]] const Bytes& bytes() const { return bytes_; }

private:
    QFile file_;
    Bytes bytes_ = ChangedMeanwhile();
};

} // namespace corvena
