/*
 * Converts between image files in memory and Image pixels, by way of SDL surfaces. Decoding tells
 * the format from the bytes, checks the size, brings the surface to RGBA and premultiplies it row
 * by row. Encoding wraps the image's own pixels in a surface and writes a PNG into a buffer.
 */
#include "engine/graphics/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// The loaders would otherwise start themselves on first use, which is not safe on two threads.
void startCodecs() {
    // A static local is initialised once, and other threads wait until that is done.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP | IMG_INIT_JPG);
}

/// Downloaded files come through here, so the library's many other decoders are kept out of reach.
SDL_Surface* loadKnownKind(SDL_RWops* stream) {
    // Each check puts the stream back where it was, so the next check or the loader starts at the
    // same byte.
    if (IMG_isPNG(stream))
        return IMG_LoadPNG_RW(stream);
    if (IMG_isWEBP(stream))
        return IMG_LoadWEBP_RW(stream);
    return IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr;
}

} // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX)
        return std::nullopt;
    startCodecs();
    const StreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    SurfacePtr surface(stream ? loadKnownKind(stream.get()) : nullptr, SDL_FreeSurface);
    if (!surface || !Image::isValidSize(surface->w, surface->h))
        return std::nullopt;
    // The cast to Rgba below needs four bytes a pixel, in this order.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image = Image::blank(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        // Rows may be padded, so the step is the pitch, not four times the width.
        const auto* row =
            reinterpret_cast<const Rgba*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + image.width, &image.at(0, y),
                       [](Rgba pixel) { return premultiplied(pixel); });
    }
    return image;
}

std::string encodePng(const Image& image) {
    startCodecs();
    // The surface borrows the pixels, and saving only reads them, hence the cast.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()),
                                                                image.width, image.height, 32,
                                                                image.width * 4, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    // Room for pixels that do not compress at all, and the file's own structure.
    std::string bytes(image.pixels.size() * 6 + 1024, '\0');
    const StreamPtr stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The 0 leaves the stream open, because its position gives the length below.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        return {};
    return bytes.substr(0, SDL_RWtell(stream.get()));
}
