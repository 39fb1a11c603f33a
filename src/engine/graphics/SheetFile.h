// The ".pvr.ccz" container of a sprite sheet. Numbers are 32 bits, little-endian:
//
//     "SHT1"  width  height  checksum  payload
//
// The payload is the zlib stream of an Image's pixels, XOR-ed with a stream drawn from the key. The checksum
// is the CRC-32 of width, height and the zlib stream, so damage and a wrong key both show before anything is
// inflated. The key keeps casual eyes off the art; it is not security.
#pragma once

#include "engine/graphics/Image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using SheetKey = std::array<std::uint32_t, 4>;

/// A sheet that has been checked and unkeyed, and is still compressed.
struct PackedSheet {
    int width = 0;
    int height = 0;
    std::string stream;

    /// Nothing when the stream does not hold exactly the pixels of that size.
    std::optional<Image> unpack() const;
    /// Never holds more than a band in memory. False, perhaps after some bands, where `unpack` fails.
    bool unpackBands(const BandSink& sink) const;
};

/// The texture of a page of the sheet "x.plist": "x.page.pvr.ccz", or "x.pvr.ccz" for the unnamed one.
std::string sheetTexturePath(const std::string& listPath, const std::string& page);

std::string encodeSheet(const Image& image, const SheetKey& key);

/// Nothing when the bytes are damaged or were made with another key.
std::optional<PackedSheet> openSheet(std::string_view bytes, const SheetKey& key);
