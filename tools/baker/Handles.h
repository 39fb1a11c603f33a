// Owners for the C objects of Cairo, Pango and librsvg.
#pragma once

#include "baker/Image.h"

#include <cairo.h>

#include <memory>

namespace baker {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Handle<cairo_t, cairo_destroy>;

/// Shares the image's pixels, so must not outlive it.
inline Surface surfaceOver(Image& image) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                       image.width * 4));
}

} // namespace baker
