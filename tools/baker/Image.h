#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

/// In pixels, from the top left corner.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied pixels as Cairo keeps them (0xAARRGGBB), top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    /// Transparent.
    Image(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h) {}
    bool operator==(const Image&) const = default;

    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// The visible pixels with a clear pixel around them where there is room, which keeps the edges of a
    /// turned sprite smooth. One pixel for a blank image.
    Box visibleBox() const;
    Image cropped(const Box& box) const;
    /// R, G, B, A bytes, still premultiplied.
    std::string rgba() const;
};

/// Lossless, with straight alpha, as PNG or WebP by the extension of `fileName`.
std::string encodeImage(const Image& image, const std::string& fileName);

} // namespace baker
