/*
 * Hands out typefaces: bitmap fonts are cached by file name, while system ones are made per
 * request from one set opened at first need.
 */
#include "engine/graphics/text/FontCache.h"

#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/text/BitmapFont.h"
#include "engine/io/Files.h"

#include <filesystem>

std::shared_ptr<const Typeface> FontCache::bitmapFont(std::string_view file) {
    if (const auto known = m_bitmapFonts.find(file); known != m_bitmapFonts.end())
        return known->second;

    const std::optional<std::string> text = m_files.read(file);
    if (!text)
        return nullptr;
    std::optional<BitmapFontFile> font = BitmapFontFile::parse(*text);
    if (!font) {
        logError("Damaged font {}", file);
        return nullptr;
    }
    // The page is relative to the font: "fonts/a.fnt" naming "b.png" loads "fonts/b.png".
    Texture* page = m_textures.load(std::filesystem::path(file).replace_filename(font->page).string());
    if (!page)
        return nullptr;
    // Only successes are stored, so a failed font is read again on the next request.
    return m_bitmapFonts[std::string(file)] = std::make_shared<BitmapFont>(std::move(*font), page);
}

std::shared_ptr<const Typeface> FontCache::systemFont(float size) {
    if (!m_systemFonts)
        m_systemFonts.emplace();
    m_systemFonts->setLanguage(m_language);
    return m_systemFonts->atSize(size);
}
