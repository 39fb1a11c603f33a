/*
 * Passes a texture's pixels on once and notes, one bit each, which of them have full alpha.
 * `takePixels` fills those bits while the bands go through to the sink; `isOpaque` later reads
 * them and remembers its answers. Until the pixels have been taken, and for a texture without a
 * source, the bits are empty and the answer is false.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int wordBits = 64;
/// A gauge asks about a new rectangle for every width it has.
constexpr std::size_t maxRememberedAnswers = 64;

int wordsPerRow(int width) {
    // Rounds up, as each row starts a new word: 64 pixels take one word, 65 take two.
    return (width + wordBits - 1) / wordBits;
}

void appendOpaqueBits(const Image& image, std::vector<std::uint64_t>& bits) {
    for (int y = 0; y < image.height; ++y) {
        for (int first = 0; first < image.width; first += wordBits) {
            const Rgba* pixels = &image.at(first, y);
            std::uint64_t word = 0;
            // Runs backwards so that pixel i lands in bit i. In a row of 70, the second word holds
            // 6 pixels and its upper bits stay 0.
            for (int i = std::min(wordBits, image.width - first) - 1; i >= 0; --i)
                word = word << 1 | (pixels[i].a == 255);
            bits.push_back(word);
        }
    }
}

/// Bits `begin` up to, but not including, `end`.
bool allSet(const std::uint64_t* row, int begin, int end) {
    while (begin < end) {
        const int shift = begin % wordBits;
        const int count = std::min(wordBits - shift, end - begin);
        // Ones for `count` bits from `shift` on. For 60 to 70 that is bits 60 to 63 of the first
        // word, then 0 to 5 of the next. `count` is at least 1, so the right shift stays below 64,
        // as the language demands.
        const std::uint64_t wanted = ~std::uint64_t{0} >> (wordBits - count) << shift;
        if ((row[begin / wordBits] & wanted) != wanted)
            return false;
        begin += count;
    }
    return true;
}

/// The pixels that filtering can reach from the span, clamped to the texture.
std::pair<int, int> sampledRange(float from, float to, int size) {
    // Sorted first, because a flipped sprite's rectangle runs backwards. One more pixel is added
    // on each side: 10 to 20 in a width of 64 gives 9 up to, but not including, 21.
    const auto [low, high] = std::minmax(from, to);
    const auto limit = static_cast<float>(size);
    return {static_cast<int>(std::clamp(std::floor(low) - 1, 0.0f, limit - 1)),
            static_cast<int>(std::clamp(std::ceil(high) + 1, 1.0f, limit))};
}

} // namespace

Texture::Texture(int width, int height, PixelSource source, std::string name, PixelFormat format)
    : m_width(width), m_height(height), m_source(std::move(source)), m_name(std::move(name)),
      m_format(format) {}

Texture::Texture(Image image, std::string name, PixelFormat format)
    : Texture(image.width, image.height, nullptr, std::move(name), format) {
    // Set here and not in the call above, where moving the image could empty it before its width
    // and height are read.
    m_source = sourceOf(std::move(image));
}

Texture::PixelSource Texture::sourceOf(Image image) {
    return [kept = std::move(image)](const BandSink& sink) { sink(kept); };
}

void Texture::takePixels(const BandSink& sink) {
    if (!m_source)
        return;
    const std::size_t wordCount = static_cast<std::size_t>(wordsPerRow(m_width)) * m_height;
    m_opaqueBits.reserve(wordCount);
    // The source is cleared before it runs, so a second call finds nothing to do. The function
    // itself, with the pixels it holds, is destroyed at the end of this statement.
    std::exchange(m_source, nullptr)([&](const Image& band) {
        appendOpaqueBits(band, m_opaqueBits);
        sink(band);
    });
    // The rows that never came are filled with 0 and so count as not opaque.
    m_opaqueBits.resize(wordCount); // A damaged source stops short.
}

bool Texture::isOpaque(const Rect& rect) const {
    // The sum is infinite or not a number if either edge is; such values could not be turned into
    // pixel positions.
    if (m_opaqueBits.empty() || !std::isfinite(rect.maxX() + rect.maxY()))
        return false;
    for (const auto& [asked, answer] : m_opaqueAnswers) {
        if (asked == rect)
            return answer;
    }

    const auto [left, right] = sampledRange(rect.x, rect.maxX(), m_width);
    const auto [top, bottom] = sampledRange(rect.y, rect.maxY(), m_height);
    bool opaque = true;
    for (int y = top; y < bottom && opaque; ++y)
        opaque = allSet(&m_opaqueBits[static_cast<std::size_t>(y) * wordsPerRow(m_width)], left, right);

    // When full, the list is emptied as a whole, which keeps the search above to 64 entries.
    if (m_opaqueAnswers.size() == maxRememberedAnswers)
        m_opaqueAnswers.clear();
    m_opaqueAnswers.emplace_back(rect, opaque);
    return opaque;
}
