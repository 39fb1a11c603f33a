/*
 * Writes pictures, sheets and fonts into a temporary asset directory, loads them through the
 * engine's caches and checks the result on screen or in the error log. Sheets are encoded with one
 * key, which the fixture also gives to the texture cache. Shown sprites are centred on the origin,
 * so pixel (5, 5) lies in their upper right part: the green quadrant when a whole sheet is shown.
 */
#include "Pictures.h"
#include "engine/graphics/ImageFile.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/Harness.h"

#include <filesystem>

using namespace testing;

namespace {

constexpr SheetKey key{1, 2, 3, 4};

TEST(SheetFile, RoundTripsAndRefusesAnyDamageOrAnotherKey) {
    const Image image = quadrants(130, {1, 2, 3, 4});
    const std::string bytes = encodeSheet(image, key);
    EXPECT_EQ(openSheet(bytes, key).value().unpack().value().pixels, image.pixels);

    // The stream is intact and only the claimed height is wrong, whether too small or too large;
    // unpacking has to notice that by itself.
    for (const int wrongHeight : {64, 129, 131})
        EXPECT_FALSE((PackedSheet{130, wrongHeight, openSheet(bytes, key)->stream}.unpack())) << wrongHeight;
    for (std::size_t word = 0; word < key.size(); ++word) {
        SheetKey other = key;
        // Flipping one bit in each word in turn shows that no part of the key is ignored.
        other[word] ^= 0x8000'0000;
        EXPECT_FALSE(openSheet(bytes, other)) << "key word " << word;
    }
    // Flips one bit in every byte and cuts the data at every length, from nothing to one byte
    // short, so a field left unchecked in the format would show up here.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] ^= 1;
        EXPECT_FALSE(openSheet(damaged, key)) << "byte " << i;
        EXPECT_FALSE(openSheet(bytes.substr(0, i), key)) << "length " << i;
    }
}

class ResourcesTest : public Test {
protected:
    ResourcesTest() { textures.setSheetKey(key); }

    void write(const std::string& name, std::string_view bytes) {
        std::filesystem::create_directories(std::filesystem::path(assets.path() + name).parent_path());
        ASSERT_TRUE(writeFileAtomically(assets.path() + name, bytes));
    }
    // Every sheet made here is a 100 by 100 picture with its colours meeting at (50, 50), so a
    // frame's rectangle decides its colour.
    void writeSheet(const std::string& stem, const PropertyList& list) {
        write(stem + ".pvr.ccz", encodeSheet(quadrants(100), key));
        write(stem + ".plist", formatPropertyList(list));
    }

    // The order of these members matters: the harness needs the directory's path, and the two
    // references need the harness.
    TempDirectory assets;
    Harness game{{.backend = Backend::Gl, .assetDirectory = assets.path()}};
    TextureCache& textures = game.engine().textures();
    SpriteFrameCache& frames = game.engine().spriteFrames();
};

TEST_F(ResourcesTest, ASheetLoadsFromItsOwnFolderAndLivesWhileASpriteShowsIt) {
    // de is searched first but has only the picture. The list is found in en, and its picture has
    // to come from there too, not from this tiny decoy.
    write("de/lang.pvr.ccz", encodeSheet(quadrants(2), key));
    writeSheet("en/lang", {{"green", "50 0 50 40"}});
    game.engine().files().addSearchPath("de");
    game.engine().files().addSearchPath("en");
    ASSERT_TRUE(frames.addSheet("lang.plist"));

    Sprite* sprite = game.show(Sprite::createWithSpriteFrameName("green"));
    EXPECT_EQ(sprite->getContentSize(), (Size{50, 40}));
    // The sheet is forgotten, but the sprite still holds its texture, so clearing out unused
    // textures must leave it loaded.
    frames.removeSheet("lang.plist");
    textures.removeUnused();
    EXPECT_FALSE(frames.hasSheet("lang.plist") || frames.find("green"));
    EXPECT_TRUE(textures.isLoaded("en/lang.pvr.ccz"));
    EXPECT_THAT(game.pixel({5, 5}), IsColor(opaqueGreen));

    sprite->removeFromParent();
    game.draw();
    textures.removeUnused();
    EXPECT_FALSE(textures.isLoaded("en/lang.pvr.ccz"));
}

TEST_F(ResourcesTest, PicturesArePremultipliedInEitherPixelFormat) {
    for (const PixelFormat format : {PixelFormat::Rgba8888, PixelFormat::Rgba4444}) {
        // A name for each format, so that the second round cannot be served from the cache.
        const std::string name = fmt::format("veil{}.png", static_cast<int>(format));
        // 136 is 8 * 17, so four bits hold it exactly, and over black the red comes out as 255 *
        // 136/255 = 136. With 16-bit pixels a row of 21 takes 42 bytes, which is not a multiple of
        // GL's default alignment of four.
        write(name, encodePng(paint(21, 21, [](int, int) { return Rgba{255, 0, 0, 136}; })));
        textures.setDefaultFormat(format);
        game.show(Sprite::create(name));
        EXPECT_THAT(game.pixel({5, 5}), IsColor(Rgba{136, 0, 0, 255}));
    }
}

TEST_F(ResourcesTest, AsyncLoadsAnswerInOrderOnALaterFrameAndNeverToATargetThatIsGone) {
    writeSheet("menu", {});
    write("torn.pvr.ccz", "SHT1");
    std::vector<Texture*> answers;
    // The leading colons are needed because gmock has a testing::Ref too.
    const auto asker = makeRef<::Ref>();
    const auto note = [&](Texture* texture) { answers.push_back(texture); };
    for (const char* name : {"menu.pvr.ccz", "missing.pvr.ccz", "torn.pvr.ccz", "menu.pvr.ccz"})
        textures.loadAsync(name, {asker.get(), note});
    // This target is gone by the end of the statement, so a fifth answer would be a failure.
    textures.loadAsync("menu.pvr.ccz", {makeRef<::Ref>().get(), note});
    EXPECT_THAT(answers, IsEmpty());

    game.step();
    Texture* menu = textures.load("menu.pvr.ccz");
    ASSERT_TRUE(menu);
    // Failed loads answer with null in their own turn, and both requests for the menu get the
    // texture that a direct load returns.
    EXPECT_THAT(answers, ElementsAre(menu, nullptr, nullptr, menu));
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("missing.pvr.ccz"), HasSubstr("torn.pvr.ccz")));
    game.show(Sprite::createWithTexture(menu));
    EXPECT_THAT(game.pixel({5, 5}), IsColor(opaqueGreen));
}

TEST_F(ResourcesTest, WhatIsMissingOrDamagedGivesNothingAndOneLineThatNamesIt) {
    const std::string font =
        "font page=lost.png lineHeight=9\nchar id=48 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0";
    // The first font line set lacks xadvance and is refused itself. With it added, only the page
    // is missing, so the error has to name the picture and not the font.
    write("torn.png", encodePng(quadrants(100)).substr(0, 60));
    write("empty.webp", "");
    write("torn.fnt", font);
    write("pageless.fnt", font + " xadvance=1");
    write("fine.vsh", "");
    write("bare.plist", formatPropertyList({{"a", "0 0 1 1"}}));
    writeSheet("paged", {{"a", "0 0 1 1"}, {"b", "0 0 1 1 lost"}});
    // 60 + 41 = 101 runs one pixel past the sheet's width of 100.
    writeSheet("spill", {{"a", "0 0 1 1"}, {"b", "60 0 41 1"}});

    // Each case is named after what its one error line must mention, which is not always the file
    // that was asked for.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"none.png", [] { return Sprite::create("none.png"); }},
        {"torn.png", [] { return Sprite::create("torn.png"); }},
        {"empty.webp", [] { return Sprite::create("empty.webp"); }},
        {"none.webp", [] { return Sprite::createWithSpriteFrameName("none.webp"); }},
        {"none.fnt", [] { return Label::createWithBitmapFont("none.fnt", "0"); }},
        {"torn.fnt", [] { return Label::createWithBitmapFont("torn.fnt", "0"); }},
        {"lost.png", [] { return Label::createWithBitmapFont("pageless.fnt", "0"); }},
        {"none.fsh", [this] { return game.engine().shaders().load("fine.vsh", "none.fsh"); }},
        {"none.plist", [this] { return frames.addSheet("none.plist"); }},
        {"bare.pvr.ccz", [this] { return frames.addSheet("bare.plist"); }},
        {"paged.lost.pvr.ccz", [this] { return frames.addSheet("paged.plist") || frames.find("a"); }},
        {"spill.plist", [this] { return frames.addSheet("spill.plist") || frames.find("a"); }},
    };
    for (const auto& [name, load] : cases) {
        EXPECT_FALSE(load()) << name;
        EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(ResourcesTest, AFrameMayLieOnAFurtherPageOfItsSheet) {
    // The last word picks the page menu.rare. The same rectangle on the main page would be red, so
    // green proves that the right page was used.
    writeSheet("menu", {{"red", "10 10 20 20"}, {"green", "10 0 10 10 rare"}});
    write("menu.rare.pvr.ccz", encodeSheet(quadrants(20), key));
    ASSERT_TRUE(frames.addSheet("menu.plist", textures.load("menu.pvr.ccz")));

    game.show(Sprite::createWithSpriteFrameName("red"));
    EXPECT_THAT(game.pixel({5, 5}), IsColor(opaqueRed));
    // Loading the sheet does not yet put the further page on the GPU; only showing a frame from it
    // does.
    EXPECT_FALSE(frames.find("green")->getTexture()->gpuResource());
    game.show(Sprite::createWithSpriteFrameName("green"));
    EXPECT_THAT(game.pixel({2, 2}), IsColor(opaqueGreen));
}

TEST_F(ResourcesTest, ABitmapLabelKernsAlignsAndShrinks) {
    write("fonts/f.png", encodePng(quadrants(40)));
    write("fonts/f.fnt", "font page=f.png lineHeight=30\n"
                         "char id=65 x=0 y=0 width=20 height=20 xoffset=2 yoffset=10 xadvance=30\n"
                         "char id=233 x=20 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20\n"
                         "kerning first=65 second=233 amount=-4\n");
    Label* label = game.show(Label::createWithBitmapFont("fonts/f.fnt", "Aé?\né"));
    label->setAnchorPoint({0, 0});
    label->setAlignment(HAlign::Right);
    // The unknown ? takes no room. A advances 30, kerning takes back 4, and é starts at 26 and is
    // 20 wide: 46 across, and two lines of 30.
    EXPECT_EQ(label->getContentSize(), (Size{46, 60}));
    // A starts 2 across and 10 below the top of its line, so it fills y 30 to 50 and leaves (3,
    // 51) empty. Aligned right, the é of the second line starts at 46 - 20 = 26, so x 24 is empty.
    EXPECT_THAT(game.pixel({3, 31}), IsColor(opaqueRed));
    EXPECT_THAT(game.pixel({3, 51}), IsColor(opaqueBlack));
    EXPECT_THAT(game.pixel({27, 58}), IsColor(opaqueGreen));
    EXPECT_THAT(game.pixel({27, 11}), IsColor(opaqueGreen));
    EXPECT_THAT(game.pixel({24, 11}), IsColor(opaqueBlack));

    // 23 is half of 46, so the whole label shrinks by half. The lower é now spans x 13 to 23 and y
    // 5 to 15.
    label->setMaxWidth(23);
    EXPECT_EQ(label->getContentSize(), (Size{23, 30}));
    EXPECT_THAT(game.pixel({18, 10}), IsColor(opaqueGreen));
    EXPECT_THAT(game.pixel({27, 11}), IsColor(opaqueBlack));
}

} // namespace
