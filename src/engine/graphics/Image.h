#pragma once

#include "engine/core/Color.h"

#include <cstddef>
#include <functional>
#include <vector>

/// Pixels in memory: premultiplied alpha, top row first.
struct Image {
    /// The longest side that the engine loads or makes.
    static constexpr int maxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    static Image blank(int width, int height) {
        return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    }
    static bool isValidSize(long long width, long long height) {
        return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
    }

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Takes a picture in bands of whole rows, from the top down.
using BandSink = std::function<void(const Image& band)>;

/// Whole pixels of a render target, measured from its lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

constexpr Rgba premultiplied(Rgb color, std::uint8_t alpha) {
    const auto scale = [alpha](int channel) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    return {scale(color.r), scale(color.g), scale(color.b), alpha};
}

constexpr Rgba premultiplied(Rgba color) {
    return premultiplied({color.r, color.g, color.b}, color.a);
}
