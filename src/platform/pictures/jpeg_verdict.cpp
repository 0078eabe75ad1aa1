/*
 * Judges a JPEG by walking its markers from front to back, without decoding a single coefficient.
 * Each segment is handed to one Frame, which gathers what the headers declare and refuses whatever
 * contradicts it or the decoder's limits. Coded data is only stepped over to find the next marker.
 * The order of segments matters: a frame header must precede its scans, and a quantisation table
 * the scans that use it. The shape is given only at the end marker, once every component has been
 * coded.
 */
#include "platform/pictures/picture_verdict.h"

#include <QtEndian>

#include <array>
#include <bitset>

namespace corvena {
namespace {

struct Component {
    int id = 0;
    int across = 1; ///< Sampling factors.
    int down = 1;
    int table = 0; ///< Of the quantisation tables.
    // How many scans have carried it; outside progressive frames exactly one must.
    int scans = 0;
    bool hasDc = false; ///< Its first DC coefficients have been coded.
};

/// What the segments so far have said, checked as each comes.
struct Frame {
    bool isProgressive = false;
    QSize size;
    std::vector<Component> components;
    // Which of the four table slots have been filled so far.
    std::bitset<4> quantisation;
    int scans = 0;
    // Stays zero when the first scan of a frame that isn't progressive carries every component,
    // since nothing is then gathered whole.
    qint64 coefficientBytes = 0;

    [[nodiscard]] bool begins(QByteArrayView segment, bool progressive);
    [[nodiscard]] bool addsScan(QByteArrayView segment);
    [[nodiscard]] bool definesQuantisation(QByteArrayView segment);
    [[nodiscard]] bool isComplete() const {
        // A counted scan implies that there are components, so all_of never passes on an empty
        // list. A progressive frame needs each component's first DC pass, but may lack later
        // refinements.
        return scans > 0 && std::ranges::all_of(components, [&](const Component& each) {
                   return isProgressive ? each.hasDc : each.scans == 1;
               });
    }
    [[nodiscard]] qint64 wholeFrameCoefficients() const;
};

// Without the cast, 0xff would come out as -1 where char is signed. The caller has to check the
// range.
int byteAt(QByteArrayView bytes, qsizetype at) {
    return static_cast<quint8>(bytes[at]);
}

// Offsets count from the marker's 0xff: marker and length fill the first four bytes, then come
// sample bits, height, width and count. Components follow from byte 10, three bytes each, so three
// of them make 19 bytes. A second frame header is refused.
bool Frame::begins(QByteArrayView segment, bool progressive) {
    if (!components.empty() || segment.size() < 10)
        return false;
    isProgressive = progressive;
    size = QSize(qFromBigEndian<quint16>(segment.data() + 7), qFromBigEndian<quint16>(segment.data() + 5));
    const int count = byteAt(segment, 9);
    // Eight bits a sample only; a height of zero would come at the end of the first scan.
    if (byteAt(segment, 4) != 8 || size.isEmpty() || size.width() > pictureBudget.width() ||
        size.height() > pictureBudget.height() || (count != 1 && count != 3 && count != 4) ||
        segment.size() != 10 + 3 * count)
        return false;
    int widest = 1;
    int tallest = 1;
    for (int each = 0; each < count; ++each) {
        const qsizetype at = 10 + 3 * each;
        const Component component{.id = byteAt(segment, at),
                                  .across = byteAt(segment, at + 1) >> 4,
                                  .down = byteAt(segment, at + 1) & 15,
                                  .table = byteAt(segment, at + 2)};
        if (component.across < 1 || component.across > 4 || component.down < 1 || component.down > 4 ||
            component.table > 3 ||
            std::ranges::find(components, component.id, &Component::id) != components.end())
            return false;
        widest = std::max(widest, component.across);
        tallest = std::max(tallest, component.down);
        components.push_back(component);
    }
    // The decoder upsamples each component by a whole factor only.
    return std::ranges::all_of(components, [&](const Component& each) {
        return widest % each.across == 0 && tallest % each.down == 0;
    });
}

bool Frame::definesQuantisation(QByteArrayView segment) {
    // One segment may hold several tables, each a byte and 64 entries of one or two bytes, so a
    // step is 65 or 129. Stepping past the end means that the last table is cut short.
    for (qsizetype at = 4; at < segment.size();) {
        const int precision = byteAt(segment, at) >> 4;
        const int table = byteAt(segment, at) & 15;
        if (precision > 1 || table > 3)
            return false;
        quantisation.set(static_cast<size_t>(table));
        at += 1 + 64 * (precision + 1);
        if (at > segment.size())
            return false;
    }
    return true;
}

bool Frame::addsScan(QByteArrayView segment) {
    if (components.empty() || segment.size() < 5)
        return false;
    const int count = byteAt(segment, 4);
    // Three components make 14 bytes: five up to the count, two for each component and three for
    // the band and bit positions.
    if (count < 1 || count > 4 || segment.size() != 8 + 2 * count || ++scans > scanLimit)
        return false;
    const qsizetype after = 5 + 2 * count;
    const int first = byteAt(segment, after);
    const int last = byteAt(segment, after + 1);
    const int high = byteAt(segment, after + 2) >> 4;
    const int low = byteAt(segment, after + 2) & 15;
    // A progressive scan codes either DC alone (0 to 0) or an AC band within 1 to 63 of a single
    // component. Any other frame's scan covers 0 to 63 at full precision.
    if (isProgressive ? first > last || last > 63 || (first == 0) != (last == 0) ||
                            (first > 0 && count > 1) || high > 13 || low > 13
                      : first != 0 || last != 63 || high != 0 || low != 0)
        return false;
    // Settled at the first scan, by the same test as shapeOf in jpeg_decoder.cpp; a decode refuses
    // a file whose shape differs from the one it is given, so the two must agree.
    if (scans == 1 && (isProgressive || count < std::ssize(components)))
        coefficientBytes = wholeFrameCoefficients();
    int blocksInUnit = 0;
    std::bitset<256> seen;
    for (int each = 0; each < count; ++each) {
        const int id = byteAt(segment, 5 + 2 * each);
        const int tables = byteAt(segment, 6 + 2 * each);
        const auto component = std::ranges::find(components, id, &Component::id);
        if (component == components.end() || seen.test(static_cast<size_t>(id)) || (tables >> 4) > 3 ||
            (tables & 15) > 3 || !quantisation.test(static_cast<size_t>(component->table)))
            return false;
        seen.set(static_cast<size_t>(id));
        blocksInUnit += component->across * component->down;
        ++component->scans;
        // Only a first DC pass counts; a refinement has a high bit position above zero.
        component->hasDc |= first == 0 && high == 0;
    }
    // The decoder holds at most ten blocks of one interleaved unit.
    return count == 1 || blocksInUnit <= 10;
}

/// Each component's blocks, rounded up to whole units of its sampling, two bytes for each coefficient.
qint64 Frame::wholeFrameCoefficients() const {
    int widest = 1;
    int tallest = 1;
    for (const Component& each : components) {
        widest = std::max(widest, each.across);
        tallest = std::max(tallest, each.down);
    }
    // For 100 pixels and a largest factor of 2, a component of factor 2 has 13 blocks, rounded up
    // to 14, and one of factor 1 has 7.
    const auto blocks = [](qint64 pixels, int factor, int largest) {
        const qint64 inBlocks = (pixels * factor + 8LL * largest - 1) / (8LL * largest);
        return (inBlocks + factor - 1) / factor * factor;
    };
    qint64 bytes = 0;
    for (const Component& each : components)
        bytes +=
            blocks(size.width(), each.across, widest) * blocks(size.height(), each.down, tallest) * 64 * 2;
    return bytes;
}

/// Where the coded data that starts at `at` ends: at the first marker other than a restart. Nothing when
/// the file ends first.
std::optional<qsizetype> endOfCodedData(QByteArrayView file, qsizetype at) {
    for (;;) {
        const qsizetype mark = file.indexOf('\xff', at);
        if (mark < 0 || mark + 1 >= file.size())
            return std::nullopt;
        const int next = byteAt(file, mark + 1);
        if (next != 0 && next != 0xff && (next < 0xd0 || next > 0xd7))
            return mark;
        // After a doubled 0xff only one byte is skipped, as the second may itself begin the
        // marker.
        at = mark + (next == 0xff ? 1 : 2); // A stuffed zero, a restart, or fill before a marker.
    }
}

} // namespace

std::optional<PictureShape> judgeJpeg(QByteArrayView file) {
    Frame frame;
    // The first two bytes are stepped over unread.
    for (qsizetype at = 2;;) {
        while (at < file.size() && byteAt(file, at) == 0xff && at + 1 < file.size() &&
               byteAt(file, at + 1) == 0xff)
            ++at; // Fill before a marker.
        if (file.size() - at < 2 || byteAt(file, at) != 0xff)
            return std::nullopt;
        const int marker = byteAt(file, at + 1);
        if (marker == 0xd9) {
            if (!frame.isComplete())
                return std::nullopt;
            return PictureShape{.format = PictureFormat::Jpeg,
                                .size = frame.size,
                                .components = static_cast<int>(frame.components.size()),
                                .tallestSampling =
                                    std::ranges::max(frame.components, {}, &Component::down).down,
                                .frameCoefficientBytes = frame.coefficientBytes};
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2; // Markers that stand alone.
            continue;
        }
        if (file.size() - at < 4)
            return std::nullopt;
        // The length counts its own two bytes but not the marker's, hence the 2 added to slice the
        // whole segment.
        const qsizetype length = qFromBigEndian<quint16>(file.data() + at + 2);
        if (length < 2 || length > file.size() - at - 2)
            return std::nullopt;
        const QByteArrayView segment = file.sliced(at, 2 + length);
        // Moved on before the switch, so that for a scan it already points at the coded data.
        at += 2 + length;
        bool isWellFormed = true;
        switch (marker) {
        case 0xc0: // Baseline, extended and progressive frames with Huffman codes are what we decode.
        case 0xc1:
        case 0xc2:
            isWellFormed = frame.begins(segment, marker == 0xc2);
            break;
        case 0xc4:
            break; // Huffman tables; the decoder has the usual ones for any that are missing.
        case 0xdb:
            isWellFormed = frame.definesQuantisation(segment);
            break;
        case 0xdd:
            isWellFormed = length == 4;
            break;
        case 0xda: {
            if (!frame.addsScan(segment))
                return std::nullopt;
            const auto end = endOfCodedData(file, at);
            if (!end)
                return std::nullopt;
            // Leaves the walk on the marker that ended the data, which the next round reads.
            at = *end;
            break;
        }
        case 0xfe:
            break; // A comment.
        // Other kinds of frame land here too, and are refused.
        default:
            isWellFormed = marker >= 0xe0 && marker <= 0xef; // Application data.
        }
        if (!isWellFormed)
            return std::nullopt;
    }
}

} // namespace corvena
