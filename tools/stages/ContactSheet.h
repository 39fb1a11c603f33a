#pragma once

#include "stages/Designer.h"

#include <span>

namespace stages {

/// An SVG picture of these stages side by side, each over its number, motif, lives, hearts and clear rate.
std::string drawContactSheet(std::span<const BuiltStage> stages);

} // namespace stages
