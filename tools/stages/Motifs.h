#pragma once

#include "stages/Sketch.h"

#include <functional>
#include <string>

namespace stages {

/// An idea for a stage, which comes out differently each time that it is drawn.
struct Motif {
    std::string name;
    std::function<void(Sketch&)> draw;
    /// It is held back until this stage, so that the later hundreds have something new too.
    int debut = 0;
    /// A picture comes round less often, since it is remembered longer, and does not read in black men alone.
    bool isPicture = false;
};

/// Figures of men: lines, rings, stars.
std::vector<Motif> patternMotifs();
/// Walls that decide how a man must be played: gates, corridors, guarded pockets, banks.
std::vector<Motif> courseMotifs();
/// The pictures of emblems.txt. Throws std::runtime_error for text that it cannot read.
std::vector<Motif> emblemMotifs(const std::string& text);

/// Adds small groups along the cushions: of the pieces that the brief still asks for, and later on by chance.
void addBorder(Sketch& sketch);

} // namespace stages
