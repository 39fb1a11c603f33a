/*
 * Checks that the names and amounts the game uses agree with its assets. namesInTheCode() collects
 * quoted names from the sources by regular expression, and the tests look them up in the baked
 * frame lists, sound list and text tables. They first assert that the search found something,
 * since an empty set would pass unnoticed. The last test compares amounts drawn in the SVG sources
 * with those of the economy.
 */
#include "app/GoldPacks.h"
#include "app/Listeners.h"
#include "app/records/VarList.h"
#include "baker/Translations.h"
#include "engine/io/PropertyList.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

namespace baker {
namespace {

const Path bakedAssets = CARROM_ASSETS_DIR;

/// Every text in the game's code that matches `pattern` from quote to quote, and follows `before`.
std::set<std::string> namesInTheCode(const std::string& pattern, const std::string& before = "") {
    // Group 1 must be the name itself, so `before` may hold no capturing group, while groups
    // inside `pattern` do no harm. The search knows no C++: a quoted name in a comment counts too,
    // and one put together at run time is not found.
    const std::regex literal(before + "\"(" + pattern + ")\"");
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
    // Takes exactly one folder and a file name: "a/b.png" matches, but "b.png" and "a/b/c.png" do
    // not.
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
            // A picture may be a frame of a sheet or a file of its own, in any of the three
            // folders.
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

TEST(NamedTexts, TheCodeAndTheTablesAgreeOnTheKeys) {
    // The prefix ends with the opening bracket, so this finds a key written straight into the
    // call, as in makeNotice("key"), but not one passed in a variable.
    const auto lookedUp =
        namesInTheCode(R"(\w+)", R"((?:getMessageText|getstringData\w*|makeNotice|makeQuestion)\()");
    ASSERT_FALSE(lookedUp.empty());
    const auto quoted = namesInTheCode(R"(\w+)");

    // The baker sees to it that every language has the keys of English.
    PropertyList texts;
    for (const char* table : {"raw/gm_string_e.xml", "raw/string_e.xml"})
        texts.merge(parsePropertyList(readFile(bakedAssets / table)).value());
    for (const std::string& key : lookedUp)
        EXPECT_TRUE(texts.contains(key)) << key;
    // A key that reaches its look-up through a variable shows its misspelling only this way round.
    for (const auto& [key, text] : texts)
        EXPECT_TRUE(quoted.contains(key)) << "nothing asks for " << key;
}

TEST(DrawnAmounts, AreThoseThatTheGamePaysAndCharges) {
    const VarList& economy = *VarList::getInstance();
    // Joined with blanks, as the attribute lists them: packs of 100 and 250 would give "100 250".
    std::string packGold;
    for (int pack = 0; pack < goldPackCount; ++pack)
        packGold += fmt::format("{}{}", pack == 0 ? "" : " ", economy.getShop_ItemCnt(pack));

    // The quotes belong to the text sought, so that an amount of 5 is not found in text="+50". Two
    // rows may name the same element, as one picture template can draw both items.
    const struct {
        const char* source;
        const char* element;
        std::string attribute;
    } amounts[] = {
        {"shop.svg", "<each pack=", fmt::format(R"(gold="{}")", packGold)},
        {"shop.svg", "shop_item{item}.webp", fmt::format(R"(text="× {}")", economy.getBuy_ItemCount(0))},
        {"shop.svg", "shop_item{item}.webp", fmt::format(R"(text="× {}")", economy.getBuy_ItemCount(1))},
        {"shop.svg", "shop_item_bt.webp", fmt::format(R"(text="{}")", economy.getBuy_ItemPrice(0))},
        {"shop.svg", "shop_item_bt.webp", fmt::format(R"(text="{}")", economy.getBuy_ItemPrice(1))},
        {"common.svg", "everyday_bg.webp", fmt::format(R"(text="+{}")", economy.getTimeGift_ItemCount(0))},
        {"common.svg", "ad_reward_main.webp", fmt::format(R"(text="+{}")", videoRewardGold)},
        {"common.svg", "ad_reward_result_cont.webp", fmt::format(R"(text="+{}")", videoRewardGold)},
    };
    for (const auto& [source, element, attribute] : amounts) {
        const std::string svg = readFile(Path(CARROM_SOURCE_DIR "/assets/pictures") / source);
        // Looks from the first mention of the element to the end of its picture, so the same
        // amount in a later picture does not count.
        const std::size_t start = svg.find(element);
        ASSERT_NE(start, std::string::npos) << element;
        EXPECT_THAT(svg.substr(start, svg.find("</picture>", start) - start), testing::HasSubstr(attribute));
    }
}

} // namespace
} // namespace baker
