/*
 * Picks the game's names for a language by walking a table of prefixes in order and taking the
 * first that begins the device's tag.
 */
#include "app/Language.h"

#include "foundation/qnutils.h"

namespace {

struct Rule {
    std::string_view prefix;
    Language language;
};

constexpr Language traditionalChinese{"gfx/game/zh_tw", "zh_tw", "zh_tw"};
constexpr Language indonesian{"gfx/game/in", "in", "in"};

// The first match wins.
constexpr Rule rules[] = {
    {"ko", {"gfx/game/kor", "k", "ko"}},
    {"ja", {"gfx/game/ja", "j", "ja"}},
    {"zh_TW", traditionalChinese},
    {"zh_HK", traditionalChinese},
    {"zh-hant", traditionalChinese},
    {"zh-hk", traditionalChinese},
    {"zh", {"gfx/game/zh_cn", "zh_cn", "zh_cn"}},
    {"es", {"gfx/game/es", "es", "es"}},
    {"ru", {"gfx/game/ru", "ru", "ru"}},
    {"pt", {"gfx/game/pt", "pt", "pt"}},
    {"de", {"gfx/game/de", "de", "de"}},
    {"fr", {"gfx/game/fr", "fr", "fr"}},
    {"it", {"gfx/game/it", "it", "it"}},
    {"th", {"gfx/game/th", "th", "th"}},
    {"in", indonesian},
    {"id", indonesian},
    {"vi", {"gfx/game/vi", "vi", "vi"}},
    {"hi", {"gfx/game/hi", "hi", "hi"}},
    {"tr", {"gfx/game/tr", "tr", "tr"}},
};

} // namespace

Language languageFor(std::string_view deviceLanguage) {
    // Order matters here: "zh-Hant-TW" has to meet "zh-hant" before the plain "zh", which would
    // give it the zh_cn entry. "zh-Hans-CN" fits none of the longer ones and does reach "zh".
    for (const auto& [prefix, language] : rules) {
        if (qnutils::istartsWith(deviceLanguage, prefix))
            return language;
    }
    // An empty tag begins with none of the prefixes, so it ends here too.
    return englishLanguage;
}
