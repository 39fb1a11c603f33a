#pragma once

#include "engine/graphics/Image.h"

#include <optional>
#include <string>
#include <string_view>

/// A PNG, WebP or JPEG file. Nothing when it is damaged, too large or of another kind. Any thread may call
/// it.
std::optional<Image> decodeImage(std::string_view bytes);

/// The pixels go in as they are, so a picture with partial alpha comes out premultiplied.
std::string encodePng(const Image& image);
