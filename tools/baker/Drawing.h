#pragma once

#include "baker/Image.h"
#include "baker/Translations.h"

namespace baker {

/// A picture in one language with every template filled in: all that rendering it needs.
struct Drawing {
    std::string name;
    /// "file:line".
    std::string source;
    int width = 0, height = 0;
    const Language* language = &english;
    /// A whole document, plain SVG but for its <words> elements.
    std::string svg;

    /// What a job that renders this depends on.
    std::string inputs() const { return name + svg; }
    /// Safe on any thread. Throws BakeError for a missing glyph or for SVG that librsvg refuses.
    Image render() const;
};

std::vector<Image> renderAll(const std::vector<Drawing>& drawings);

/// Draws an ordinary SVG file stretched to this size.
Image renderSvgFile(const Path& file, int width, int height);

} // namespace baker
