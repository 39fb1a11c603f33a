#pragma once

#include "baker/Artwork.h"
#include "baker/Job.h"

namespace baker {

/// Makes the ".fnt" file of a <font> element and, beside it, its page. The middle of a line is the middle of
/// its digits.
Job bitmapFontJob(const Artwork& artwork, const Picture& font);

} // namespace baker
