#include "support/picture_files.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <QList>
#include <QtEndian>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace corvena {
namespace {

void appendTo(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

/// One sample of `value`, of eight bits, at the depth given.
int atDepth(int value, int depth) {
    return depth == 16 ? value * 257 : value >> (8 - depth);
}

std::vector<png_byte> pngRow(int y, int width, const PngKind& kind, const ColourAt& colourAt) {
    const int channels = kind.colourType == 0 || kind.colourType == 3 ? 1
                         : kind.colourType == 4                       ? 2
                         : kind.colourType == 2                       ? 3
                                                                      : 4;
    std::vector<png_byte> row(static_cast<size_t>((qint64(width) * channels * kind.depth + 7) / 8));
    int bit = 0;
    const auto put = [&](int sample) {
        if (kind.depth == 16) {
            row[static_cast<size_t>(bit / 8)] = static_cast<png_byte>(sample >> 8);
            row[static_cast<size_t>(bit / 8) + 1] = static_cast<png_byte>(sample);
        } else {
            row[static_cast<size_t>(bit / 8)] |= static_cast<png_byte>(sample << (8 - kind.depth - bit % 8));
        }
        bit += kind.depth;
    };
    for (int x = 0; x < width; ++x) {
        const QRgb colour = colourAt(x, y);
        if (kind.colourType == 3) {
            put(atDepth(qRed(colour), kind.depth));
            continue;
        }
        if (kind.colourType == 0 || kind.colourType == 4) {
            put(atDepth(qGray(colour), kind.depth));
        } else {
            put(atDepth(qRed(colour), kind.depth));
            put(atDepth(qGreen(colour), kind.depth));
            put(atDepth(qBlue(colour), kind.depth));
        }
        if (kind.colourType >= 4)
            put(atDepth(qAlpha(colour), kind.depth));
    }
    return row;
}

/// One scan for each component, or, when progressive, one of its DC and, after every DC, one of the rest.
std::vector<jpeg_scan_info> scanPerComponent(const jpeg_compress_struct& encoder, const JpegKind& kind) {
    std::vector<jpeg_scan_info> scans;
    for (const bool isDc : kind.progressive ? std::vector{true, false} : std::vector{true})
        for (int each = 0; each < encoder.num_components; ++each)
            scans.push_back({.comps_in_scan = 1,
                             .component_index = {each},
                             .Ss = isDc ? 0 : 1,
                             .Se = isDc && kind.progressive ? 0 : 63,
                             .Ah = 0,
                             .Al = 0});
    return scans;
}

bool isScan(const QByteArray& segment) {
    return segment.startsWith("\xff\xda");
}

} // namespace

QList<QByteArray> partsOf(const QByteArray& file) {
    QList<QByteArray> parts;
    if (file.startsWith("\x89PNG")) {
        parts.append(file.first(std::min<qsizetype>(8, file.size())));
        for (qsizetype at = 8; at < file.size();) {
            const qsizetype length =
                file.size() - at >= 4 ? qsizetype{qFromBigEndian<quint32>(file.data() + at)} + 12 : 0;
            const qsizetype size = length > 0 && length <= file.size() - at ? length : file.size() - at;
            parts.append(file.mid(at, size));
            at += size;
        }
        return parts;
    }
    // A JPEG's parts run from a marker to the next, a scan's coded data with its header.
    qsizetype start = 0;
    for (qsizetype at = 2; at + 1 < file.size(); ++at) {
        const auto next = static_cast<quint8>(file[at + 1]);
        if (static_cast<quint8>(file[at]) == 0xff && next != 0 && next != 0xff &&
            (next < 0xd0 || next > 0xd7)) {
            parts.append(file.mid(start, at - start));
            start = at;
        }
    }
    parts.append(file.mid(start));
    return parts;
}

QByteArray pngOfRows(QSize size, PngKind kind, const QByteArray& rows, const QByteArray& chunks) {
    QByteArray header(13, '\0');
    qToBigEndian(static_cast<quint32>(size.width()), header.data());
    qToBigEndian(static_cast<quint32>(size.height()), header.data() + 4);
    header[8] = static_cast<char>(kind.depth);
    header[9] = static_cast<char>(kind.colourType);
    header[12] = kind.interlaced ? '\1' : '\0';
    QByteArray packed(static_cast<qsizetype>(compressBound(static_cast<uLong>(rows.size()))), '\0');
    auto length = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + chunks +
           pngChunk("IDAT", packed.first(static_cast<qsizetype>(length))) + pngChunk("IEND", {});
}

QByteArray pngFile(QSize size, PngKind kind) {
    return pngFile(size, kind, [&kind](int x, int y) {
        return kind.colourType == 3 ? qRgb((x + y) & 255, 0, 0)
                                    : (testColourAt(x, y) & RGB_MASK) | qRgba(0, 0, 0, 255 - (x & 127));
    });
}

QByteArray pngFile(QSize size, PngKind kind, const ColourAt& colourAt) {
    QByteArray file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, appendTo, nullptr);
    png_set_compression_level(png, kind.compression);
    // One filter for every row, so that pictures of one kind differ only in what the kind makes them.
    png_set_filter(png, 0, PNG_FILTER_PAETH);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size.width()), static_cast<png_uint_32>(size.height()),
                 kind.depth, kind.colourType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette(size_t(1) << std::min(kind.depth, 8));
    for (size_t each = 0; each < palette.size(); ++each) {
        const auto level = static_cast<png_byte>(each * 255 / std::max<size_t>(palette.size() - 1, 1));
        palette[each] = {level, static_cast<png_byte>(255 - level), static_cast<png_byte>(level / 2)};
    }
    if (kind.colourType == 3)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    const int passes = kind.interlaced ? png_set_interlace_handling(png) : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < size.height(); ++y)
            png_write_row(png, pngRow(y, size.width(), kind, colourAt).data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

QByteArray jpegFile(QSize size, JpegKind kind, const ColourAt& colourAt) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &bytes, &length);
    encoder.image_width = static_cast<JDIMENSION>(size.width());
    encoder.image_height = static_cast<JDIMENSION>(size.height());
    encoder.input_components = kind.components;
    encoder.in_color_space = kind.components == 1 ? JCS_GRAYSCALE : kind.components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 90, TRUE);
    encoder.comp_info[0].h_samp_factor = kind.sampling;
    encoder.comp_info[0].v_samp_factor = kind.sampling;
    for (int each = 1; each < encoder.num_components; ++each)
        encoder.comp_info[each].h_samp_factor = encoder.comp_info[each].v_samp_factor = 1;
    if (kind.progressive && !kind.scanPerComponent)
        jpeg_simple_progression(&encoder);
    const std::vector<jpeg_scan_info> scans =
        kind.scanPerComponent ? scanPerComponent(encoder, kind) : std::vector<jpeg_scan_info>();
    if (!scans.empty()) {
        encoder.scan_info = scans.data();
        encoder.num_scans = static_cast<int>(scans.size());
    }
    encoder.restart_interval = static_cast<unsigned>(kind.restartInterval);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(size.width() * kind.components));
    while (encoder.next_scanline < encoder.image_height) {
        const auto y = static_cast<int>(encoder.next_scanline);
        for (int x = 0; x < size.width(); ++x) {
            const QRgb colour = colourAt(x, y);
            JSAMPLE* pixel = row.data() + qsizetype(x) * kind.components;
            if (kind.samples) {
                std::copy_n(kind.samples->begin(), kind.components, pixel);
                continue;
            }
            if (kind.components == 1) {
                pixel[0] = static_cast<JSAMPLE>(qGray(colour));
                continue;
            }
            pixel[0] = static_cast<JSAMPLE>(qRed(colour));
            pixel[1] = static_cast<JSAMPLE>(qGreen(colour));
            pixel[2] = static_cast<JSAMPLE>(qBlue(colour));
            if (kind.components == 4)
                pixel[3] = 255; // Print colours are stored inverted, so full ink is none.
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
    std::free(bytes);
    return file;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian(static_cast<quint32>(data.size()), chunk.data());
    chunk += type + data;
    const auto crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), static_cast<uInt>(4 + data.size())));
    QByteArray end(4, '\0');
    qToBigEndian(crc, end.data());
    return chunk + end;
}

QByteArray withPngData(const QByteArray& png, const QByteArray& data) {
    QByteArray file = png.first(afterPngHeader);
    for (qsizetype at = 0; at < data.size(); at += 32 << 10)
        file += pngChunk("IDAT", data.mid(at, 32 << 10));
    return file + pngChunk("IEND", {});
}

QByteArray zerosUnended(qsizetype bytes, int mebibytes) {
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray zeros(std::max<qsizetype>(bytes, 1 << 20), '\0');
    const auto packed = [&](qsizetype length) {
        QByteArray out(8192, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(length);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FULL_FLUSH);
        return out.first(out.size() - stream.avail_out);
    };
    const QByteArray rows = packed(bytes);
    const QByteArray more = packed(1 << 20).repeated(mebibytes);
    deflateEnd(&stream);
    return rows + more;
}

QByteArray pngThatSwells(int gibibytes) {
    constexpr qsizetype rows = qsizetype{16} * (1 + 16 * 3);
    return withPngData(pngFile({16, 16}), zerosUnended(rows, gibibytes << 10));
}

QByteArray jpegWithScans(const QByteArray& jpeg, int scans) {
    const QList<QByteArray> parts = partsOf(jpeg);
    const auto scanCount = std::ranges::count_if(parts, isScan);
    QByteArray shortest;
    for (const QByteArray& part : parts)
        if (isScan(part) && (shortest.isEmpty() || part.size() < shortest.size()))
            shortest = part;
    return parts.sliced(0, parts.size() - 1).join() + shortest.repeated(scans - scanCount) + parts.last();
}

QByteArray jpegWithoutScansOf(const QByteArray& jpeg, int component) {
    QByteArray kept;
    for (const QByteArray& segment : partsOf(jpeg)) {
        // A scan of one component names it after its marker, its length and its count.
        const bool isOfIt = isScan(segment) && segment.size() > 5 && segment[4] == 1 &&
                            static_cast<quint8>(segment[5]) == component;
        if (!isOfIt)
            kept += segment;
    }
    return kept;
}

} // namespace corvena
