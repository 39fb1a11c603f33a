#include "baker/Translations.h"
#include "engine/io/PropertyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace baker {
namespace {

const Path bakedAssets = CARROM_ASSETS_DIR;

/// Every text in the game's code that matches `pattern` from quote to quote.
std::set<std::string> namesInTheCode(const std::string& pattern) {
    const std::regex literal("\"(" + pattern + ")\"");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CARROM_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file())
            continue;
        const std::string code = readFile(entry.path());
        for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match)
            names.insert(match->str(1));
    }
    return names;
}

TEST(NamedPictures, AllThatTheCodeNamesExistInEveryLanguage) {
    const auto names = namesInTheCode(R"(\w+/\w+\.(webp|png|fnt))");
    ASSERT_FALSE(names.empty());

    for (const Language& language : languages) {
        const Path searchPaths[] = {bakedAssets, bakedAssets / "gfx/game/small",
                                    bakedAssets / "gfx/game" / language.folder};
        PropertyList frames;
        for (const Path& folder : searchPaths)
            for (const Path& list : listFiles(folder, ".plist"))
                frames.merge(parsePropertyList(readFile(list)).value());

        for (const std::string& name : names) {
            const auto holdsIt = [&](const Path& folder) { return exists(folder / name); };
            EXPECT_TRUE(frames.contains(name) || std::ranges::any_of(searchPaths, holdsIt))
                << name << " is missing in " << language.code;
        }
    }
}

TEST(NamedSounds, AllThatTheCodeNamesAreListed) {
    const auto ids = namesInTheCode(R"((SND|BTN|POP)_\w+)");
    ASSERT_FALSE(ids.empty());
    const PropertyList listed = parsePropertyList(readFile(bakedAssets / "raw/SoundEffects.plist")).value();
    for (const std::string& id : ids)
        EXPECT_TRUE(listed.contains(id)) << id;
}

} // namespace
} // namespace baker
