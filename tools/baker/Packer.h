#pragma once

#include "baker/Image.h"

namespace baker {

struct PackedImage {
    /// Where the kept part lies in the sheet.
    Box place;
    /// Where the kept part lay in the original image.
    Box kept;
    int originalWidth = 0, originalHeight = 0;
};

struct Sheet {
    Image image;
    /// In the order of the images given.
    std::vector<PackedImage> entries;
};

enum class Trim { Keep, ClearMargins };

/// Packs images, never turned, into the smallest sheet it finds. Equal images share one place. Each has its
/// edge pixels repeated once around it, so that filtering never picks up a neighbour.
/// Throws when they do not fit 4096 x 4096.
Sheet pack(const std::vector<Image>& images, Trim trim);

} // namespace baker
