/*
 * Measures, crops and encodes images. Pixels stay premultiplied throughout, and straight alpha
 * appears just on the way into a file: Cairo converts for PNG by itself, while WebP needs it done
 * here first.
 */
#include "baker/Image.h"

#include "baker/Handles.h"

#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>

namespace baker {
namespace {

// Takes a copy because surfaceOver needs pixels it could write to.
std::string encodePng(Image image) {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surfaceOver(image).get(), append, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot be encoded as PNG");
    return bytes;
}

// Divides each colour by alpha, rounding to nearest: a channel of 64 at alpha 128 becomes (64 *
// 255 + 64) / 128 = 128. Alpha 0 would divide by zero, and 255 changes nothing. The limit of 255
// keeps a channel larger than its alpha from spilling into the next one.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    std::uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16})
        straight |= std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    return straight;
}

std::string encodeWebp(Image image) {
    constexpr int fastPreset = 1;
    std::ranges::transform(image.pixels, image.pixels.begin(), unpremultiplied);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, fastPreset) ||
        !WebPPictureInit(&picture))
        throw std::runtime_error("libwebp does not match its headers");
    std::string bytes;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = image.width;
    picture.height = image.height;
    // libwebp reads our copy directly, so the stride is the plain width and `image` must live
    // until WebPEncode returns.
    picture.argb = image.pixels.data();
    picture.custom_ptr = &bytes;
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
        static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    if (!WebPEncode(&config, &picture))
        throw std::runtime_error("cannot be encoded as WebP");
    return bytes;
}

} // namespace

// Starts with an inside-out box, so right stays -1 when nothing is visible. Visible columns 3 to 5
// of 10 give left 2 and width 7 - 2 = 5, that is columns 2 to 6; in an image 6 wide the right side
// is cut to 6 and the width is 4.
Box Image::visibleBox() const {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = y;
            }
    if (right < 0)
        return {0, 0, 1, 1};
    left = std::max(left - 1, 0), top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

// The box must lie within the image, as `at` does not check.
Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            part.at(x, y) = at(box.x + x, box.y + y);
    return part;
}

std::string Image::rgba() const {
    std::string bytes(pixels.size() * 4, 0);
    char* next = bytes.data();
    // The shifts pick red, green, blue and alpha out of 0xAARRGGBB, whatever the machine's byte
    // order.
    for (const std::uint32_t pixel : pixels)
        for (const int shift : {16, 8, 0, 24})
            *next++ = char(pixel >> shift);
    return bytes;
}

std::string encodeImage(const Image& image, const std::string& fileName) {
    if (fileName.ends_with(".png"))
        return encodePng(image);
    if (fileName.ends_with(".webp"))
        return encodeWebp(image);
    throw std::runtime_error(fileName + " is neither .png nor .webp");
}

} // namespace baker
