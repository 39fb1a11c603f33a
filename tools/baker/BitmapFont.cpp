/*
 * Plans a font as one job: each character is composed as a small picture of its own, and the job
 * renders these, packs them into a page and writes the table that says where each lies. Composing
 * happens while planning, so that the job has its inputs and no longer needs the Artwork.
 */
#include "baker/BitmapFont.h"

#include "baker/Lettering.h"
#include "baker/Packer.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>

namespace baker {
namespace {

std::vector<std::string> charactersOf(const Picture& font) {
    const std::string& text = font.variables.get("characters");
    if (!g_utf8_validate(text.c_str(), -1, nullptr))
        throw BakeError(font.source, "not UTF-8");
    std::vector<std::string> characters;
    // Steps by whole characters, which relies on the check above; an accented letter of two bytes
    // is one entry.
    for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next))
        characters.emplace_back(next, g_utf8_next_char(next) - next);
    return characters;
}

} // namespace

Job bitmapFontJob(const Artwork& artwork, const Picture& font) {
    if (!font.variables.has("size") || !font.variables.has("characters"))
        throw BakeError(font.source, "a font needs a size and characters");
    const double size = std::atof(font.variables.get("size").c_str());
    // Even, so that a centred label lies on whole pixels.
    const int lineHeight = 2 * int(std::ceil(size * 0.6));
    // Room around the line for outlines and shadows.
    const int margin = lineHeight / 2;
    const Path page = Path(font.name()).replace_extension(".png");
    const auto characters = charactersOf(font);

    Job job{.source = font.source, .outputs = {font.name(), page}};
    Picture cell = font;
    // A size of 42 gives 25.2, rounded up to 26, so a line of 52, a margin of 26 and a cell of 104
    // by 104. The line fills 26 to 78 of it, with y = 52 in its middle. The font's content places
    // its words by these variables.
    for (const auto& [name, value] :
         {std::pair{"w", 2 * lineHeight}, {"h", 2 * lineHeight}, {"x", margin}, {"y", lineHeight}})
        cell.variables.set(name, std::to_string(value));
    std::vector<Drawing> glyphs;
    for (const std::string& character : characters) {
        cell.variables.set("text", character);
        job.inputs += glyphs.emplace_back(artwork.compose(cell)).inputs();
    }

    // Captures copies, as the job runs after this function has returned.
    job.bake = [=] {
        const Sheet sheet = pack(renderAll(glyphs), Trim::ClearMargins);
        std::string table = fmt::format("font page={} lineHeight={}\n", page.filename().string(), lineHeight);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const PackedImage& glyph = sheet.entries[i];
            // Offsets count from the line's corner, not the cell's: a glyph kept from x = 20 with
            // a margin of 26 gets xoffset -6. The advance comes from the outline, so outlines and
            // shadows do not widen the spacing.
            table +=
                fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={:.0f}\n",
                            g_utf8_get_char(characters[i].c_str()), glyph.place.x, glyph.place.y,
                            glyph.place.width, glyph.place.height, glyph.kept.x - margin,
                            glyph.kept.y - margin, outline({.text = characters[i], .size = size}).width);
        }
        return std::vector{table, encodeImage(sheet.image, page)};
    };
    return job;
}

} // namespace baker
