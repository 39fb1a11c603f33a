/*
 * Covers what the player sees and hears: language choice, string tables, sounds, sprite sheets,
 * skeletons, shaders, flags and the stage count. Most of it looks at how absent or malformed input
 * is met, where the app is expected to fall back to a default, an empty result or silence. The
 * game harness supplies the packaged assets, except in the string test, which builds an asset
 * directory of its own.
 */
#include "app/Flags.h"
#include "app/Language.h"
#include "app/StageCount.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Languages, GoByTheBeginningOfTheTag) {
    // The expected text holds folder, string suffix and notice code. Case does not matter, and a
    // hyphen and an underscore are equal. Chinese with Hant, TW or HK is traditional and the rest
    // simplified. Unknown, one-letter and empty tags fall back to English.
    const std::pair<const char*, const char*> tags[] = {
        {"KO-kr", "kor k ko"},
        {"ja", "ja j ja"},
        {"ID", "in in in"},
        {"pt_BR", "pt pt pt"},
        {"zh-Hant-TW", "zh_tw zh_tw zh_tw"},
        {"zh-HK", "zh_tw zh_tw zh_tw"},
        {"zh_tw", "zh_tw zh_tw zh_tw"},
        {"zh-Hans-CN", "zh_cn zh_cn zh_cn"},
        {"zh_SG", "zh_cn zh_cn zh_cn"},
        {"zh", "zh_cn zh_cn zh_cn"},
        {"nl", "en e en"},
        {"k", "en e en"},
        {"", "en e en"},
    };
    for (const auto& [tag, names] : tags) {
        const Language language = languageFor(tag);
        EXPECT_EQ(fmt::format("{} {} {}", language.folder, language.stringSuffix, language.noticeCode),
                  std::string("gfx/game/") + names);
    }
}

TEST(Strings, TheFirstTableOfTheLanguageWins) {
    const TempDirectory assets;
    std::filesystem::create_directory(assets.path() + "raw");
    // "both" stands in two tables with different texts, which shows that gm_string is asked before
    // string.
    const std::pair<const char*, PropertyList> tables[] = {
        {"raw/gm_string_pt.xml", {{"both", "um|dois"}}},
        {"raw/string_pt.xml", {{"both", "não"}, {"second", "três"}}},
        {"raw/string_e.xml", {{"english", "four"}}},
    };
    for (const auto& [file, table] : tables)
        ASSERT_TRUE(writeFileAtomically(assets.path() + file, formatPropertyList(table)));

    // Nothing else is packaged, and the game must come up all the same.
    GameHarness game({.language = "pt_BR", .assetDirectory = assets.path()});
    EXPECT_EQ(appManager().getstringDataStr("both"), "um|dois");
    // The bar in a stored text stands for a line break, which getMessageText puts in and
    // getstringDataStr does not.
    EXPECT_EQ(appManager().getMessageText("both"), "um\ndois");
    EXPECT_EQ(appManager().getstringDataStr("second"), "três");
    EXPECT_EQ(appManager().getstringData("raw/string_e.xml", "english"), "four");
    // The English table can be read by file name, but a key absent from the Portuguese tables does
    // not fall back to it.
    EXPECT_EQ(appManager().getstringDataStr("english"), "");
    EXPECT_EQ(appManager().playSoundEffect("BTN_CLICK"), 0);
    EXPECT_EQ(appManager().m_stageCount, 0);
}

TEST(Sounds, OnlySomeEffectsCoolDown) {
    GameHarness game;
    AppManager& manager = appManager();
    // A result of 0 means that nothing was played.
    const auto plays = [&](const char* id) { return manager.playSoundEffect(id) != 0; };
    EXPECT_TRUE(plays("SND_GAME_SHOOT") && plays("SND_GAME_SHOOT"));
    EXPECT_FALSE(plays("SND_UNKNOWN"));

    manager.setSoundOn(false);
    EXPECT_FALSE(plays("SND_GAME_BLOCK_REMOVE"));
    manager.setSoundOn(true);
    EXPECT_TRUE(plays("SND_GAME_BLOCK_REMOVE")) << "a silent attempt starts no cool-down";
    EXPECT_TRUE(plays("SND_GAME_ARCADE_NOUP"));
    // SND_GAME_BLOCK_REMOVE is still held back after 14 frames and free at the 15th, while
    // SND_GAME_ARCADE_NOUP needs longer. The five effects counted at the end are two shots, two
    // removals and one ARCADE_NOUP.
    game.stepFrames(14);
    EXPECT_FALSE(plays("SND_GAME_BLOCK_REMOVE"));
    game.step();
    EXPECT_TRUE(plays("SND_GAME_BLOCK_REMOVE"));
    EXPECT_FALSE(plays("SND_GAME_ARCADE_NOUP"));
    EXPECT_EQ(game.heard().effects().size(), 5u);
}

TEST(Sounds, ATrackAskedForWithMusicOffOnlyStopsTheOldOne) {
    GameHarness game;
    appManager().playBackgroundTrack("one.ogg");
    appManager().setMusicOn(false);
    appManager().playBackgroundTrack("two.ogg");
    EXPECT_THAT(game.heard().tunes(), ElementsAre("mfx/one.ogg"));
    EXPECT_FALSE(game.engine().audio().isBackgroundMusicPlaying());
}

TEST(Sheets, ASetLoadsOneSheetAfterAnotherAndIgnoresAnAbandonedLoad) {
    GameHarness game({.start = Start::FirstScene});
    AppManager& manager = appManager();
    const SpriteFrameCache& frames = game.engine().spriteFrames();
    EXPECT_TRUE(manager.checkLoadResourceEnd());

    manager.loadResource(AppManager::RESOURCES_MENU);
    // Replaces the menu load before it has taken a step. One sheet is loaded per frame, so after
    // the first step the set is still incomplete.
    manager.loadResource(AppManager::RESOURCES_PLAY);
    game.step();
    EXPECT_TRUE(frames.hasSheet("game.plist"));
    EXPECT_FALSE(manager.checkLoadResourceEnd());
    game.step();
    ASSERT_TRUE(manager.checkLoadResourceEnd());
    EXPECT_THAT(frames.find("gameui/result_bg_1.webp")->getTexture()->getName(),
                testing::EndsWith("gameui.pvr.ccz"));

    // There is no set 7, and it must count as loaded, or whoever waits for it would wait for good.
    manager.loadResource(7);
    EXPECT_TRUE(manager.checkLoadResourceEnd());
    // Both ends of the range are included, so 1 to 1 gives one frame. Numbers without a picture
    // are left out.
    EXPECT_EQ(manager.getAnimation("gameui/result_bg_%d.webp", 1, 1).size(), 1u);
    EXPECT_THAT(manager.getAnimation("gameui/result_bg_%d.webp", 3, 90), IsEmpty());
}

TEST(Skeletons, EachFileIsReadOnce) {
    GameHarness game;
    game.takeErrors();
    const SkeletonAnimation* first = appManager().createWithFile("spine/ui.json", "spine/ui.atlas");
    // The missing atlas raises no error because the skeleton was already read under its JSON name.
    // The animation is still a new object.
    EXPECT_NE(appManager().createWithFile("spine/ui.json", "missing.atlas"), first);
    EXPECT_THAT(game.takeErrors(), IsEmpty());

    // The failure is remembered as well: the second request does not report it again, and both
    // still return an animation.
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(appManager().createWithFile("missing.json", "spine/ui.atlas"), nullptr);
    EXPECT_EQ(game.takeErrors().size(), 1u);
}

TEST(Shaders, FlickerBrightensAndTheColourShaderTurnsTheHue) {
    // The colours are read back from drawn pixels, which takes the real GL backend.
    GameHarness game({.backend = Backend::Gl});
    Sprite* square = Sprite::create();
    square->setTextureRect({0, 0, 100, 100});
    square->setColor({200, 0, 0});
    game.show(square);
    const auto colour = [&] {
        const Rgba pixel = game.pixel({10, 10});
        return std::array<double, 3>{1.0 * pixel.r, 1.0 * pixel.g, 1.0 * pixel.b};
    };
    const auto near = [](double r, double g, double b) {
        return testing::Pointwise(testing::DoubleNear(2), {r, g, b});
    };

    square->setShader(game.engine().shaders().find("color_shader"));
    EXPECT_THAT(colour(), near(200, 0, 0));
    // A turn of 120 degrees takes red to green. Saturation at -1 then leaves a grey at the middle
    // of the highest and lowest channel, (200 + 0) / 2 = 100.
    square->setUniform("u_hue", 120.0f);
    EXPECT_THAT(colour(), near(0, 200, 0));
    square->setUniform("u_saturation", -1.0f);
    EXPECT_THAT(colour(), near(100, 100, 100));

    square->setShader(game.engine().shaders().find("flicker_shader"));
    // Green is 0 in the square's own colour, so seeing it above 100 and then under 10 proves that
    // the flicker brightens and fades back.
    EXPECT_TRUE(game.runUntil([&] { return colour()[1] > 100; }, 1));
    EXPECT_TRUE(game.runUntil([&] { return colour()[1] < 10; }, 1));
}

TEST(Flags, OnlyTwoLettersThatNameAPictureCount) {
    GameHarness game;
    EXPECT_EQ(countryFlagFile("In"), "country/in.webp");
    // The name goes into a path, so dots and slashes must not get through. The é is two bytes long
    // but not two letters, and "none" has a picture but is too long.
    for (const char* code : {"", "zz", "none", "..", "../country/in", "é"})
        EXPECT_EQ(countryFlagFile(code), "country/none.webp") << code;
}

TEST(StageCount, AFileTooShortForItsCountHasNoStages) {
    const auto file = [](std::string_view count, std::size_t size) {
        // The literals carry the sv suffix because a plain C string would end at the first zero
        // byte. resize pads with zeros, or cuts off when size is smaller.
        std::string bytes(count);
        bytes.resize(size);
        return bytes;
    };
    using namespace std::string_view_literals;
    // The count is big-endian, 1 * 256 + 2 = 258. The file needs 20 bytes and 4 more for each
    // stage, 1052 here, and one byte less makes it 0.
    EXPECT_EQ(countStages(file("\0\0\1\2"sv, 20 + 4 * 258)), 258);
    EXPECT_EQ(countStages(file("\0\0\1\2"sv, 20 + 4 * 258 - 1)), 0);
    EXPECT_EQ(countStages(file("\0\0\0\1"sv, 3)), 0);
    // 0xc0000000 times 4 wraps to 0 in 32 bits, so a size check done in 32 bits would accept this
    // 100-byte file.
    EXPECT_EQ(countStages(file("\xc0\0\0\0"sv, 100)), 0);
}

} // namespace
