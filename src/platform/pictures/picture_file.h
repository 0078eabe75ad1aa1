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

/// A picture file mapped for reading, as long as it is still the version that was asked for.
class MappedPicture {
public:
    MappedPicture(const QString& path, const FileVersion& version);
    ~MappedPicture();
    MappedPicture(const MappedPicture&) = delete;
    MappedPicture& operator=(const MappedPicture&) = delete;

    /// False when the file is gone or holds another version by now.
    [[nodiscard]] bool isThatVersion() const { return isThatVersion_; }
    [[nodiscard]] QByteArrayView bytes() const { return bytes_; }

private:
    QFile file_;
    QByteArrayView bytes_;
    bool isThatVersion_ = false;
};

struct ChangedMeanwhile {};

/// What judging or decoding a file on a worker comes to.
using JudgedFile = std::variant<ChangedMeanwhile, std::optional<PictureShape>>;
using DecodedFile = std::variant<ChangedMeanwhile, QImage>;

} // namespace corvena
