#pragma once

#include "engine/graphics/text/SystemFont.h"

#include <map>
#include <optional>

class Files;
class TextureCache;

class FontCache {
public:
    FontCache(const Files& files, TextureCache& textures) : m_files(files), m_textures(textures) {}

    /// Null, with one log line, when the file or its picture is missing or damaged.
    std::shared_ptr<const Typeface> bitmapFont(std::string_view file);
    std::shared_ptr<const Typeface> systemFont(float size);

    /// "ja", "zh-cn", "zh-tw" and so on. Chooses the shapes of the characters that these languages share.
    void setLanguage(std::string tag) { m_language = std::move(tag); }

private:
    const Files& m_files;
    TextureCache& m_textures;
    std::map<std::string, std::shared_ptr<const Typeface>, std::less<>> m_bitmapFonts;
    std::optional<SystemFonts> m_systemFonts; ///< Opened by the first label that needs them.
    std::string m_language = "en";
};
