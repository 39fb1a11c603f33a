#pragma once

#include "baker/Translations.h"

namespace baker {

/// A text and the room it has, in pixels with y down.
struct Lettering {
    std::string text;
    const Language* language = &english;
    /// The middle of the capitals (of the middle line) lies at y.
    double x = 0, y = 0;
    /// Which part of the text lies at x: 0 its left end, 0.5 its middle, 1 its right end.
    double anchor = 0.5;
    /// The size of the font, unless the text must shrink to fit.
    double size = 0;
    /// 0 for no limit.
    double maxWidth = 0;
    /// When not 0, the text may also break into lines that fill this height.
    double maxHeight = 0;
    /// Between letters, in font sizes.
    double spacing = 0;
    int weight = 900;
};

struct Outline {
    /// SVG path data.
    std::string path;
    double width = 0;
};

/// Shapes the text; "|" breaks a line. Throws when no font has one of its characters.
Outline outline(const Lettering& lettering);

} // namespace baker
