#pragma once

#include <QByteArrayView>
#include <QSize>

#include <atomic>
#include <optional>
#include <variant>

namespace corvena {

/// The most pixels a picture may have on each side. Its header alone says how large it is, so a small file
/// can claim enough pixels to freeze the app while it is decoded.
inline constexpr QSize pictureBudget{4096, 4096};

/// The largest picture file that is read, and so the largest download kept; real pictures are far smaller.
inline constexpr qint64 largestPictureFile = 8LL << 20;

/// More scans than any encoder writes: a progressive JPEG of a few colours takes ten to twenty. Each scan
/// costs a pass over the whole frame, so a file of thousands would hold a decoder for minutes.
inline constexpr int scanLimit = 64;

enum class PictureFormat { Png, Jpeg };

/// Set from another thread, it stops a verdict or a decode at its next row or scan.
using StopFlag = std::atomic<bool>;

/// What a picture file holds, as its structure tells without decoding it: all that decoding it costs.
struct PictureShape {
    PictureFormat format = PictureFormat::Png;
    QSize size;
    bool hasAlpha = false;   ///< A PNG with an alpha channel or a transparent colour.
    bool interlaced = false; ///< A PNG whose rows come in seven passes.
    bool isDeep = false;     ///< A PNG of sixteen bits a channel.
    int components = 0;      ///< Of a JPEG: grey, colour, or four for print colours.
    int tallestSampling = 1; ///< Of a JPEG: the most rows of blocks that a component has in one unit.
    /// Of a JPEG that is progressive or whose first scan lacks some components: what the decoder holds to
    /// gather every scan's coefficients for the whole frame. Zero when it decodes as it reads.
    qint64 frameCoefficientBytes = 0;

    bool operator==(const PictureShape&) const = default;
};

/// Why a file gave no picture. `Corrupt` is the file's own fault: it is removed and asked for again.
/// `Unavailable` says nothing of the file (memory, a mapping, the library's set-up, a stop): it stays, and
/// the next draw tries again.
enum class PictureFailure { Corrupt, Unavailable };

/// The shape of a whole picture, or why a file is none.
using Verdict = std::variant<PictureShape, PictureFailure>;

/// Whether a file is a whole picture that the decoder draws, at every size. A PNG must reach its IEND with
/// every chunk's CRC right and its image data ending where its rows do, a JPEG its EOI; each is read by the
/// decoder itself, a JPEG at its least scale, its rows thrown away, so that what it keeps the decoder draws.
/// Downloads keep only such files, and the decoder reads no other. It costs what a small decode costs,
/// whatever the file claims; once `stop` is set, it ends as Unavailable.
[[nodiscard]] Verdict verdictOn(QByteArrayView file, const StopFlag* stop = nullptr);
/// The shape that a file's headers tell, read no further than the coded data: what a decode of it claims,
/// found at once. The decode then finds whatever is wrong with the data themselves.
[[nodiscard]] Verdict shapeOn(QByteArrayView file);
/// The shape that `verdictOn` gives, if any: for those to whom any failure is a refusal.
[[nodiscard]] std::optional<PictureShape> judgePicture(QByteArrayView file);

[[nodiscard]] Verdict pngVerdict(QByteArrayView file, const StopFlag* stop);
[[nodiscard]] Verdict jpegVerdict(QByteArrayView file, const StopFlag* stop);
[[nodiscard]] Verdict pngShape(QByteArrayView file, const StopFlag* stop);
[[nodiscard]] Verdict jpegShape(QByteArrayView file, const StopFlag* stop);

} // namespace corvena
