/*
 * Turns the two blocks of a turn into hexadecimal text and back. Writing appends the fields in a
 * fixed order and pads them to the block's size. Reading takes them in the same order, so the
 * field lists of each toHex and fromHex must stay alike. BlockReader keeps a single verdict on
 * length and finite numbers, and each fromHex adds its own tests of place or aim before it hands
 * out a block.
 */
#include "play/MatchBlocks.h"

#include "app/AppManager.h"

#include <glm/geometric.hpp>

#include <bit>
#include <cmath>

namespace {

using Bytes = std::vector<std::uint8_t>;

/// How far the length of an aim may be from 1. A longer one would multiply the shot's power.
constexpr float aimTolerance = 0.01f;

void putFloat(Bytes& bytes, float value) {
    // The lowest byte goes first: 1.0f has the bits 3F800000 and is written as 00 00 80 3F.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

std::string padToHex(Bytes bytes, std::size_t size) {
    // Fills up with zeros. The five floats of a control block take 20 bytes, and one zero makes
    // 21.
    bytes.resize(size);
    return AppManager::hexStr2(bytes);
}

/// Reads the fields of one block in order.
class BlockReader {
public:
    BlockReader(std::string_view hex, std::size_t size)
        : m_bytes(AppManager::datahex(hex).value_or(Bytes())), m_sound(m_bytes.size() >= size) {
        // The length was judged before this. Short or unreadable text is filled with zeros, so the
        // fields can be taken without running past the end.
        m_bytes.resize(size);
    }

    std::uint8_t takeByte() { return m_bytes[m_next++]; }

    float takeFloat() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= std::uint32_t{takeByte()} << shift;
        const auto value = std::bit_cast<float>(bits);
        // Once false it stays false, so callers can take all the fields and ask at the end.
        m_sound = m_sound && std::isfinite(value);
        return value;
    }

    /// The text held a whole block, and every number taken was finite.
    bool isSound() const { return m_sound; }

private:
    Bytes m_bytes;
    bool m_sound;
    std::size_t m_next = 0;
};

} // namespace

std::string ControlDataBlock::toHex() const {
    Bytes bytes;
    for (const float value : {striker.x, striker.y, aim.x, aim.y, knobX})
        putFloat(bytes, value);
    return padToHex(std::move(bytes), size);
}

std::optional<ControlDataBlock> ControlDataBlock::fromHex(std::string_view text) {
    BlockReader reader(text, size);
    ControlDataBlock block;
    for (float* field : {&block.striker.x, &block.striker.y, &block.aim.x, &block.aim.y, &block.knobX})
        *field = reader.takeFloat();

    // An aim of (0.6, 0.8) has length 1 and passes, while (2, 0) is refused.
    if (!reader.isSound() || !board::frame.contains(block.striker) ||
        std::abs(glm::length(block.aim) - 1) > aimTolerance)
        return std::nullopt;
    return block;
}

std::string BallDataBlock::toHex() const {
    Bytes bytes;
    for (const Entry& entry : entries) {
        putFloat(bytes, entry.position.x);
        putFloat(bytes, entry.position.y);
        bytes.push_back(entry.onBoard);
    }
    return padToHex(std::move(bytes), size);
}

std::optional<BallDataBlock> BallDataBlock::fromHex(std::string_view text) {
    BlockReader reader(text, size);
    BallDataBlock block;
    for (Entry& entry : block.entries) {
        entry.position.x = reader.takeFloat();
        entry.position.y = reader.takeFloat();
        entry.onBoard = reader.takeByte() == 1;
        // The place of a ball off the board is not tested, because the board ignores it.
        if (entry.onBoard && !board::frame.contains(board::toPixels(entry.position)))
            return std::nullopt;
    }
    if (!reader.isSound())
        return std::nullopt;
    return block;
}
