#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace corvena {

/// What one decode may allocate: a picture's own pixels at the largest size that we decode.
inline constexpr qint64 decodeBudget = 64LL << 20;

/// What a decoder gets to read of a picture file, checked, and what reading it costs.
struct DecoderInput {
    const char* format;
    QSize size;
    QByteArray stream;
    qint64 memory; ///< The most bytes that the decoder allocates for it, at most `decodeBudget`.
};

/// Only the parts of a PNG or JPEG that its pixels need, with every frame size that the decoder will
/// meet within the budget; nothing when the file is no picture or its decode would pass the budget.
/// Text, profiles and other metadata are left out, so that no decoder unpacks them.
[[nodiscard]] std::optional<DecoderInput> decoderInput(QByteArrayView file, QSize wanted);

/// The picture, no finer than drawing it at `wanted` pixels needs; null for no picture.
[[nodiscard]] QImage decodePicture(const DecoderInput& input, QSize wanted);

} // namespace corvena
