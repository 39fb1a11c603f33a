#pragma once

#include "engine/graphics/Texture.h"
#include "engine/graphics/text/Typeface.h"

#include <map>
#include <optional>

/// The contents of a ".fnt" file. Lengths are pixels, and y runs down from the top of the page or the line:
///
///     font page=digits.png lineHeight=40
///     char id=48 x=0 y=0 width=20 height=30 xoffset=0 yoffset=5 xadvance=21
///     kerning first=65 second=86 amount=-2
struct BitmapFontFile {
    struct Glyph {
        Rect source;
        Vec2 offset;
        float advance = 0;
    };

    std::string page; ///< A picture in the same folder.
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;

    /// Nothing when the text is damaged.
    static std::optional<BitmapFontFile> parse(const std::string& text);
};

/// Does not wrap lines.
class BitmapFont final : public Typeface {
public:
    BitmapFont(BitmapFontFile file, Texture* page) : m_file(std::move(file)), m_page(page) {}

    std::unique_ptr<TextLayout> layOut(std::string_view text, float wrapWidth, HAlign align) const override;

private:
    BitmapFontFile m_file;
    RefPtr<Texture> m_page;
};
