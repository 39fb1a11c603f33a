/*
 * Reads a bitmap font description and sets text with it as textured quads. parse feeds each line
 * through a FontLine into the glyph and kerning tables, and layOut builds a BitmapLayout from
 * them. That places the glyphs first and aligns them once all line widths are known, so draw only
 * replays stored quads. The file's y runs down and the quads' y runs up, so offsets change sign on
 * the way.
 */
#include "engine/graphics/text/BitmapFont.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

/// One line of a font file: a tag and its name=value fields.
class FontLine {
public:
    // Splits at white space, so a value cannot contain a space: "page=a b.png" yields "a". A
    // repeated name keeps its last value.
    explicit FontLine(const std::string& line) {
        std::istringstream words(line);
        words >> m_tag;
        for (std::string word; words >> word;) {
            if (const std::size_t equals = word.find('='); equals != std::string::npos)
                m_fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }

    const std::string& tag() const { return m_tag; }
    // A missing name yields an empty string, which number() then fails to parse and marks as
    // damage.
    const std::string& text(const std::string& name) { return m_fields[name]; }

    template <class Number = float>
    Number number(const std::string& name) {
        const std::string& field = text(name);
        Number value = 0;
        // Only the start of the field has to be a number, so "12px" reads as 12. The second test
        // turns away "inf" and "nan", which from_chars accepts.
        if (std::from_chars(field.data(), field.data() + field.size(), value).ec != std::errc() ||
            !std::isfinite(value))
            m_damaged = true;
        return value;
    }
    char32_t codePoint(const std::string& name) { return number<std::uint32_t>(name); }

    /// A number that was asked for is missing or is none.
    bool isDamaged() const { return m_damaged; }

private:
    std::string m_tag;
    std::map<std::string, std::string> m_fields;
    bool m_damaged = false;
};

class BitmapLayout final : public TextLayout {
public:
    BitmapLayout(const BitmapFontFile& font, Texture* page, std::string_view text, HAlign align)
        : m_page(page) {
        const std::vector<float> lineWidths = setGlyphs(font, text);
        // lineWidths has one entry even for empty text, which keeps the max below valid but must
        // not count as a line.
        m_lineCount = text.empty() ? 0 : static_cast<int>(lineWidths.size());
        m_size = {std::ranges::max(lineWidths), static_cast<float>(m_lineCount) * font.lineHeight};
        for (Quad& quad : m_quads) {
            quad.area.x += (m_size.width - lineWidths[quad.line]) * alignmentFactor(align);
            // Turns offsets from the line's top into a y that runs up from the block's bottom.
            // With two lines of height 40, a glyph with offset 5 and height 30 on the second gets
            // -35 + 80 - 40 = 5.
            quad.area.y += m_size.height - static_cast<float>(quad.line) * font.lineHeight;
        }
    }

    void draw(Renderer& renderer, const Transform& toWorld, Rgba color) override {
        for (const Quad& quad : m_quads)
            renderer.drawQuad({m_page}, quad.area, quad.source, color, toWorld);
    }

private:
    struct Quad {
        Rect area;
        Rect source;
        std::size_t line;
    };

    /// Places each glyph from the top left corner of its line, and returns the widths of the lines.
    std::vector<float> setGlyphs(const BitmapFontFile& font, std::string_view text) {
        std::vector<float> lineWidths{0};
        char32_t previous = 0;
        for (const char32_t character : toCodePoints(text)) {
            if (character == '\n') {
                lineWidths.push_back(0);
            } else if (const auto found = font.glyphs.find(character); found != font.glyphs.end()) {
                const auto& [source, offset, advance] = found->second;
                // The pen is the line's width so far, so it ends as the final width.
                float& pen = lineWidths.back();
                if (const auto pair = font.kerning.find({previous, character}); pair != font.kerning.end())
                    pen += pair->second;
                m_quads.push_back({{pen + offset.x, -offset.y - source.height, source.width, source.height},
                                   source,
                                   lineWidths.size() - 1});
                pen += advance;
            }
            // Also set for newlines and characters without a glyph, so that kerning never joins
            // the letters on either side of them.
            previous = character;
        }
        return lineWidths;
    }

    // Does not keep the page alive; the font holds a reference, so it should outlive its layouts.
    Texture* m_page;
    std::vector<Quad> m_quads;
};

} // namespace

std::optional<BitmapFontFile> BitmapFontFile::parse(const std::string& text) {
    BitmapFontFile font;
    std::istringstream lines(text);
    for (std::string source; std::getline(lines, source);) {
        FontLine line(source);
        if (line.tag() == "font") {
            font.page = line.text("page");
            font.lineHeight = line.number("lineHeight");
        } else if (line.tag() == "char") {
            font.glyphs[line.codePoint("id")] = {
                {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                {line.number("xoffset"), line.number("yoffset")},
                line.number("xadvance")};
        } else if (line.tag() == "kerning") {
            font.kerning[{line.codePoint("first"), line.codePoint("second")}] = line.number("amount");
        }
        // One bad number rejects the whole font, while unknown tags and blank lines pass because
        // nothing is asked of them.
        if (line.isDamaged())
            return std::nullopt;
    }
    if (font.page.empty() || font.lineHeight <= 0 || font.glyphs.empty())
        return std::nullopt;
    return font;
}

std::unique_ptr<TextLayout> BitmapFont::layOut(std::string_view text, float /*wrapWidth*/,
                                               HAlign align) const {
    return std::make_unique<BitmapLayout>(m_file, m_page, text, align);
}
