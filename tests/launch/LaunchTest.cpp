/*
 * Starts the game under different languages, frame sizes and host answers and checks the way from
 * launch over the logo to the menu, along with trips to the background. Time moves only when a
 * test runs or steps the harness, so delays can be checked to a fraction of a second. State is
 * read from the global appManager(), from the engine's caches and settings, and from the requests
 * that reached the host.
 */
#include "app/LoadingLayer.h"
#include "engine/View.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "launch/Logo.h"
#include "menu/MenuScene.h"
#include "services/AgreeScene.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

bool isLoading() {
    return appManager().m_loadingLayer->getSceneId() != LoadingLayer::SCENE_NONE;
}

// Finding the menu is not enough, since it can exist while the change of scene is still going on;
// both conditions must hold within the limit of 3.
bool reachesTheMenu(GameHarness& game) {
    return game.runUntil([&] { return game.find<MenuScene>() && !game.engine().isChangingScene(); }, 3);
}

TEST(Launch, TheFirstOneMakesTheDeviceIdAndLaterOnesAreCounted) {
    GameHarness game({.start = Start::FirstScene, .language = "zh-Hant-TW"});
    EXPECT_THAT(game.engine().files().getSearchPaths(),
                ElementsAre("gfx/game/small", "gfx/game/zh_tw", "gfx/game/en"));
    const std::string id = appManager().getUUID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{3}-[0-9A-F]{12}"));
    const JsonValue priceRequest = game.host().requests("reqitemprice").at(0);
    EXPECT_EQ(priceRequest["pidscnt"].asInt(), 6);
    EXPECT_EQ(priceRequest["pids"].elements().at(5)["pid"].asString(), "carrom_gold_100000");
    EXPECT_EQ(game.host().count("consentRequest"), 1);

    appManager().setYoutubeShowOn(false);
    appManager().setVerIng(true);
    game.restart();
    const Settings& settings = game.engine().settings();
    EXPECT_EQ(settings.getInt("plcnt"), 2);
    EXPECT_EQ(settings.getString("UUID"), id);
    EXPECT_TRUE(settings.getBool("STAGE_OPEN_ON") && settings.getBool("ytbshwn"));
    // The default of true makes a missing key fail the check, so the setting must really have been
    // stored as false.
    EXPECT_FALSE(settings.getBool("vrfyxprded", true));
    EXPECT_GT(appManager().m_stageFileCount, 0);
    EXPECT_EQ(appManager().m_stageCount, appManager().m_stageFileCount);
    EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(Launch, TheFrameDecidesTheScaleAndTheTextureFormat) {
    // The design size is 720 x 1280, and the axis with the larger frame factor is scaled down to
    // match the other. For 1080 x 2340 the factors are 1.5 and 1.83, so y gets 1.5 / 1.83 = 0.82.
    // For 1536 x 2048 they are 2.13 and 1.6, so x gets 0.75.
    const struct {
        Size frame;
        Vec2 scale;
        bool halfSizeTextures;
    } screens[] = {
        {{504, 896}, {1, 1}, false},     {{1080, 2340}, {1, 0.82f}, false}, {{1536, 2048}, {0.75f, 1}, false},
        {{480, 800}, {0.94f, 1}, false}, {{270, 480}, {1, 1}, true},
    };
    for (const auto& [frame, scale, halfSizeTextures] : screens) {
        GameHarness game({.start = Start::FirstScene, .frameSize = frame});
        EXPECT_NEAR(appManager().m_scaleX, scale.x, 0.005) << frame.width;
        EXPECT_NEAR(appManager().m_scaleY, scale.y, 0.005) << frame.width;
        EXPECT_EQ(game.engine().view().getContentScaleFactor(), 1) << "one set of pictures serves all";
        EXPECT_EQ(game.engine().textures().getDefaultFormat() == PixelFormat::Rgba4444, halfSizeTextures);
    }
}

TEST(Launch, AResizeKeepsTheDesignSizeAndAnEmptyOneIsIgnored) {
    GameHarness game;
    game.engine().resizeScreen(360, 800);
    // Neither a zero width nor a negative height may replace the 360 x 800 set before.
    game.engine().resizeScreen(0, 100);
    game.engine().resizeScreen(100, -1);
    EXPECT_EQ(game.engine().view().getFrameSize(), (Size{360, 800}));
    EXPECT_EQ(game.engine().getDesignSize(), (Size{720, 1280}));
}

TEST(Launch, AKoreanDeviceIsAskedToAgreeFirst) {
    GameHarness game({.start = Start::FirstScene, .language = "ko_KR"});
    EXPECT_NE(game.find<AgreeScene>(), nullptr);
    EXPECT_EQ(game.host().count("consentRequest"), 0);
}

TEST(Background, PausesTheMainLayerAndTheMusicUntilTheHostResumesIt) {
    struct MainLayer : QnLayer {
        void onPause() override { events.push_back("pause"); }
        void onResume() override { events.push_back("resume"); }
        std::vector<std::string> events;
    };
    GameHarness game;
    Audio& audio = game.engine().audio();
    MainLayer* layer = game.show(createInitialised<MainLayer>());
    appManager().setMainLayer(layer);
    appManager().playBackgroundTrack("tune.ogg");

    game.background();
    // Calls the engine directly, so that its return and the host's NativeSetSoundResume are
    // separate steps. The first leaves the music paused and the second starts it.
    game.engine().enterForeground();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    NativeSetSoundResume();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // This pause does not come from a trip to the background, so the host's resume must leave it
    // alone and send the layer no second resume event.
    audio.pauseBackgroundMusic();
    NativeSetSoundResume();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "there was no second trip to the background";
    NativeSetPause();
    EXPECT_THAT(layer->events, ElementsAre("pause", "resume", "pause"));
}

TEST(Background, EffectsThatWereHeldGoOnWithTheMusic) {
    struct Device : AudioBackend {
        explicit Device(bool& flag) : held(flag) {}
        void setEffectsPaused(bool paused) override { held = paused; }
        bool& held;
    };
    // Declared before the harness and therefore destroyed after it, because the device inside the
    // engine keeps a reference to this flag.
    bool held = false;
    GameHarness game;
    game.engine().audio().setBackend(std::make_unique<Device>(held));
    game.background();
    EXPECT_TRUE(held);
    game.foreground();
    EXPECT_FALSE(held);
}

TEST(LogoScene, StaysThreeAndAHalfSecondsThenLeadsToTheMenuAndFreesItsSheet) {
    GameHarness game({.start = Start::FirstScene});
    EXPECT_THAT(game.host().screens(), ElementsAre("LOGO"));
    // Stops just short of 3.5 seconds; the next wait of 0.2 then has to catch the start of
    // loading.
    game.run(3.4f);
    EXPECT_TRUE(game.isShowing("logo/logo_m.webp"));
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(game.runUntil(isLoading, 0.2f));

    ASSERT_TRUE(reachesTheMenu(game));
    game.step();
    EXPECT_EQ(appManager().getMainLayer(), game.find<MenuScene>());
    EXPECT_FALSE(game.engine().textures().isLoaded("logo.pvr.ccz"));
    EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(LogoScene, WaitsForConsentEvenWhenAnInvitationComes) {
    GameHarness game({.start = Start::FirstScene});
    // Without this answer the logo has to stay, even after 10 seconds and with an invitation
    // delivered. Giving the answer later is enough to move on.
    game.host().remove("getConsentProcessEnd");
    game.deliver("googleinviteed");
    game.run(10);
    EXPECT_NE(game.find<Logo>(), nullptr);
    EXPECT_TRUE(appManager().m_bInvited);

    game.host().answer("getConsentProcessEnd", true);
    EXPECT_TRUE(reachesTheMenu(game));
    EXPECT_FALSE(appManager().m_bLogoActive);
}

TEST(LogoScene, AsksAgainAfterALoadHasTimedOut) {
    GameHarness game({.start = Start::FirstScene});
    SpriteFrameCache& frames = game.engine().spriteFrames();
    ASSERT_TRUE(game.runUntil([&] { return frames.hasSheet("bg.plist"); }));
    // Removing a sheet that was already loaded keeps this load from completing and forces the
    // timeout, for which the limit of 61 leaves time. The logo must survive it and reach the menu
    // on a further try.
    frames.removeSheet("bg.plist");
    ASSERT_TRUE(game.runUntil([] { return !isLoading(); }, 61));
    EXPECT_NE(game.find<Logo>(), nullptr);
    EXPECT_TRUE(reachesTheMenu(game));
}

} // namespace
