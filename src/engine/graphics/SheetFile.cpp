/*
 * Writes and reads the sheet container. `encodeSheet` compresses the pixels, takes the checksum
 * and applies the key last; `openSheet` goes the other way and stops while the stream is still
 * compressed. The resulting `PackedSheet` inflates in bands of at most 64 rows, and `unpack` is
 * `unpackBands` with a sink that collects them.
 */
#include "engine/graphics/SheetFile.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <filesystem>

namespace {

constexpr std::string_view magic = "SHT1";
constexpr std::size_t widthOffset = 4;
constexpr std::size_t heightOffset = 8;
constexpr std::size_t checksumOffset = 12;
constexpr std::size_t headerSize = 16;
constexpr int bandRows = 64;

void appendWord(std::string& bytes, std::uint32_t word) {
    // Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(word >> shift);
}

std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    // From the last byte down, so that the first ends up lowest. The cast to unsigned keeps a byte
    // above 127 from spreading its sign over the word.
    for (int i = 3; i >= 0; --i)
        word = word << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return word;
}

/// Its own inverse.
void applyKey(std::string& bytes, const SheetKey& key) {
    // The state depends on the key and the position, not on the data, which is why a second pass
    // restores the bytes. It moves on every fourth byte: byte 5 uses the state made with key word
    // 1, and of that bits 8 to 15.
    std::uint32_t state = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 4 == 0)
            state = std::rotl(state * 0x9e3779b1u, 13) + key[i / 4 % key.size()];
        bytes[i] ^= static_cast<char>(state >> i % 4 * 8);
    }
}

std::uint32_t checksum(std::string_view header, std::string_view stream) {
    uLong crc = 0;
    // Only bytes 4 to 11 of the header count, so it may be passed with more behind them:
    // `openSheet` hands over the whole file.
    for (const std::string_view part : {header.substr(widthOffset, checksumOffset - widthOffset), stream})
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(part.data()), part.size());
    return crc;
}

} // namespace

std::optional<Image> PackedSheet::unpack() const {
    Image image{width, height};
    image.pixels.reserve(static_cast<std::size_t>(width) * height);
    const bool whole = unpackBands([&](const Image& band) {
        image.pixels.insert(image.pixels.end(), band.pixels.begin(), band.pixels.end());
    });
    return whole ? std::optional(std::move(image)) : std::nullopt;
}

bool PackedSheet::unpackBands(const BandSink& sink) const {
    z_stream zlib{};
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    zlib.avail_in = stream.size();
    int result = inflateInit(&zlib);

    int row = 0;
    // A height of 100 gives bands of 64 and 36 rows. The sink sees the same `band` object each
    // time, so it has to copy what it wants to keep.
    for (Image band{width}; row < height && result == Z_OK; row += band.height) {
        band.height = std::min(bandRows, height - row);
        band.pixels.resize(static_cast<std::size_t>(width) * band.height);
        zlib.next_out = reinterpret_cast<Bytef*>(band.pixels.data());
        zlib.avail_out = band.pixels.size() * sizeof(Rgba);
        result = inflate(&zlib, Z_NO_FLUSH);
        // Room left in the band means that the stream ended or broke early. Leaving here keeps
        // `row` below `height`, so the result is false.
        if (zlib.avail_out > 0)
            break;
        sink(band);
    }
    inflateEnd(&zlib);
    // Both tests are needed: the first fails for too few pixels, the second for a stream that goes
    // on after the last row.
    return row == height && result == Z_STREAM_END;
}

std::string sheetTexturePath(const std::string& listPath, const std::string& page) {
    // The page replaces "plist" as the extension, and an empty page removes it.
    return std::filesystem::path(listPath).replace_extension(page).string() + ".pvr.ccz";
}

std::string encodeSheet(const Image& image, const SheetKey& key) {
    const uLong pixelBytes = image.pixels.size() * sizeof(Rgba);
    // The upper bound for this many bytes; `compress` then sets `size` to the length really used,
    // and the buffer is cut to it.
    uLongf size = compressBound(pixelBytes);
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                 reinterpret_cast<const Bytef*>(image.pixels.data()), pixelBytes) != Z_OK)
        throw std::bad_alloc(); // With a buffer of that size, nothing else can fail.
    stream.resize(size);

    std::string bytes(magic);
    appendWord(bytes, image.width);
    appendWord(bytes, image.height);
    // Taken before the key is applied, because `openSheet` compares it after removing the key.
    appendWord(bytes, checksum(bytes, stream));
    applyKey(stream, key);
    return bytes + stream;
}

std::optional<PackedSheet> openSheet(std::string_view bytes, const SheetKey& key) {
    // A header with nothing behind it is refused too. Past this test, `wordAt` can read each
    // header field without leaving the bytes.
    if (bytes.size() <= headerSize || !bytes.starts_with(magic))
        return std::nullopt;
    const std::uint32_t width = wordAt(bytes, widthOffset);
    const std::uint32_t height = wordAt(bytes, heightOffset);
    if (!Image::isValidSize(width, height))
        return std::nullopt;

    PackedSheet sheet{static_cast<int>(width), static_cast<int>(height),
                      std::string(bytes.substr(headerSize))};
    applyKey(sheet.stream, key);
    if (checksum(bytes, sheet.stream) != wordAt(bytes, checksumOffset))
        return std::nullopt;
    return sheet;
}
