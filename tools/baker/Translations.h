#pragma once

#include "baker/Source.h"

#include <array>
#include <map>

namespace baker {

struct Language {
    /// As written in the translation tables; also the BCP 47 tag that picks the letter shapes.
    std::string_view code;
    /// Under gfx/game/.
    std::string_view folder;
    /// The font for what Lato lacks.
    std::string_view fallbackFont = "Noto Sans";
    /// Makes up for a script whose letters look small beside Latin capitals.
    double zoom = 1;
};

inline constexpr std::array<Language, 16> languages{{
    {"en", "en"},
    {"de", "de"},
    {"es", "es"},
    {"fr", "fr"},
    {"it", "it"},
    {"pt", "pt"},
    {"ru", "ru"},
    {"tr", "tr"},
    {"id", "in"},
    {"vi", "vi"},
    {"hi", "hi", "Noto Sans Devanagari", 1.06},
    {"th", "th", "Noto Sans Thai", 1.1},
    {"ja", "ja", "Noto Sans CJK JP"},
    {"ko", "kor", "Noto Sans CJK KR"},
    {"zh-CN", "zh_cn", "Noto Sans CJK SC"},
    {"zh-TW", "zh_tw", "Noto Sans CJK TC"},
}};

inline constexpr const Language& english = languages[0];

/// A table of texts in every language, one line for each key and language:
///
///     # A comment
///     [shop]
///     en = Shop
///     de = Laden
class Translations {
public:
    /// Throws BakeError on a malformed line, a repeat, or a key that lacks a language.
    explicit Translations(const Path& file);

    /// Sorted.
    std::vector<std::string> keys() const;
    bool contains(const std::string& key) const { return m_entries.contains(key); }
    /// Throws BakeError for an unknown key.
    const std::string& text(const std::string& key, const Language& language) const;

private:
    struct Entry {
        std::string source;
        std::map<std::string, std::string, std::less<>> texts;
    };

    Path m_file;
    std::map<std::string, Entry> m_entries;
};

} // namespace baker
