#pragma once

#include "platform/pictures/picture_verdict.h"

#include <QImage>

#include <optional>
#include <variant>

namespace corvena {

/// The size that a picture is decoded at to be drawn at `wanted` pixels: its own, or less.
[[nodiscard]] QSize decodedSize(QSize size, QSize wanted);

/// The most bytes that decoding a picture of that shape to be drawn at `wanted` pixels holds at once, the
/// picture made and every copy included, but not the file's own.
[[nodiscard]] qint64 decodeClaim(const PictureShape& shape, QSize wanted);

/// The largest claim of any picture that the decoder draws: what decodes at once may hold together.
[[nodiscard]] qint64 decodeBudget();

/// A decoded picture, or why there is none.
using DecodeOutcome = std::variant<QImage, PictureFailure>;

/// The picture in `file`, whose shape `verdictOn` gave, at `decodedSize`, read row by row; premultiplied
/// 32-bit where it has transparency, else opaque 32-bit. Corrupt when its rows don't all come or the decoder
/// finds its data wrong; Unavailable when `stop` is set, memory runs out or the decoder can't be set up.
[[nodiscard]] DecodeOutcome decodePicture(QByteArrayView file, const PictureShape& shape, QSize wanted,
                                          const StopFlag* stop = nullptr);

/// The picture of an outcome, null for a failure of either kind.
[[nodiscard]] QImage decodedImage(const DecodeOutcome& outcome);

[[nodiscard]] DecodeOutcome decodePng(QByteArrayView file, const PictureShape& shape, QSize to,
                                      const StopFlag* stop);
[[nodiscard]] DecodeOutcome decodeJpeg(QByteArrayView file, const PictureShape& shape, QSize to,
                                       const StopFlag* stop);
[[nodiscard]] qint64 pngClaim(const PictureShape& shape, QSize to);
[[nodiscard]] qint64 jpegClaim(const PictureShape& shape, QSize to);

/// Reads every row of a PNG of that structure as `decodePicture` does and throws each away, learning whether
/// it has alpha: the verdict's own test, so that what it keeps the decoder draws. With `isHeaderOnly`, it
/// learns that and reads no row.
[[nodiscard]] std::optional<PictureFailure> readPngThrough(QByteArrayView file, PictureShape& shape,
                                                           bool isHeaderOnly, const StopFlag* stop);

} // namespace corvena
