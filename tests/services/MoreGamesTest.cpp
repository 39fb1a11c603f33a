/*
 * Checks the wall of other games from download to taps, with a loopback server in place of the
 * real one. The fixture builds two JSON documents in memory: one leads from the game's own package
 * to a category, the other lists that category's pictures and games. A test changes them, then
 * calls startLoad or load, which serves them and makes the call a host would make. The manager's
 * answer, the files on disk, the sprites and the calls recorded by the host then tell the outcome.
 */
#include "engine/graphics/Sprite.h"
#include "engine/ui/PictureButton.h"
#include "foundation/qnutils.h"
#include "menu/MenuScene.h"
#include "services/MoreScene.h"
#include "services/ServiceEntries.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/SolidPng.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <filesystem>
#include <set>
#include <thread>

namespace {

using testing::IsEmpty;

class MoreGames : public testing::Test, public GameHarness {
protected:
    MoreGames() : GameHarness({.start = Start::FirstScene}) {
        // Has to follow the harness's constructor, which overwrites the addresses with those of
        // its options.
        ServerAddresses::get().contentUrl = server.url();
        main["APPS"]["com.own"] = "board";
        main["CATEGORYS"]["board"] = server.url("/board.json");
        // With 100 the first check passes and with 0 it fails, so the tests do not depend on luck.
        category["RATE"] = 100;
        category["BG_IMG_URL_COL"] = picture("bg", 360, 640);
        category["BG_IMG_URL_ROW"] = picture("bg_row", 1280, 720);
        category["GOTIT_IMG_URL"] = picture("badge", 60, 20);
        category["ICONBACK_IMG_URL"] = picture("back", 90, 100);
        category["MORE_IMG_URL"] = picture("more", 120, 50);
        category["START_IMG_URL"] = picture("start", 120, 50);
        category["X_IMG_URL"] = picture("close", 40, 40);
        // Twelve games are just enough for a full wall, so a test that loses one of them gets a
        // wall that is not ready.
        for (int i = 0; i < 12; ++i)
            addGame("game" + std::to_string(i));
    }

    // The address handed back lacks the .png under which the picture is served, so the loader has
    // to add it.
    std::string picture(const std::string& name, int width, int height) {
        server.serve("/" + name + ".png", solidPng(width, height));
        return server.url("/" + name);
    }

    void addGame(const std::string& name) {
        category["PACKAGE"].append(
            makeObject({{"AOS_PACKAGE", "com." + name}, {"IMG_URL", picture(name, 80, 80)}}));
    }

    // Serves both documents as they stand now, so changes to main and category must come before
    // this call to have an effect.
    void startLoad(const std::string& country = "US", int screen = 1, int skipFirst = 0) {
        server.serve("/moregame/main.json", toJsonText(main));
        server.serve("/board.json", toJsonText(category));
        NativeMoreSet("AOS_PACKAGE", "png", country, "com.own", "", screen, skipFirst);
    }

    /// Whether the wall becomes ready. The chance at start-up is used up first.
    bool load(const std::string& country = "US", int screen = 1) {
        startLoad(country, screen);
        step();
        manager().isMoreViewOk();
        finishRequests();
        // Only the first check after a load depends on the rate, so this one tells whether the
        // documents and pictures are all in place.
        return manager().isMoreViewOk();
    }

    static MoreManager& manager() { return *MoreManager::getInstance(); }
    // Downloaded pictures are kept here, and the sprites that show them are looked up by the same
    // path.
    std::string path(const std::string& name) const { return dataDirectory() + name + ".png"; }

    LoopbackServer server;
    // APPS gives the name of the game's category, and CATEGORYS gives the address of the document
    // for that name.
    Json::Value main;
    Json::Value category;
};

TEST_F(MoreGames, TheWallFollowsTheLogoOfALaterStartAndLeadsToTheMenu) {
    // A thirteenth game, of which the wall must offer only twelve.
    addGame("game12");
    stopEngine();
    std::thread([this] { startLoad(); }).join(); // A host may speak before the game is up.
    restart(Start::FirstScene);
    finishRequests();
    ASSERT_TRUE(runUntil([&] { return find<MoreScene>(); }, 6));
    finishSceneChange();

    // Calls made before the taps would otherwise be counted with them.
    host().clear();
    for (PictureButton* button : findAll<PictureButton>()) {
        if (button->getUserData())
            tap(button);
    }
    const std::vector<std::string> opened = host().callsTo("cross_goMarketApp");
    // The set folds repeated calls, so 12 means twelve different games.
    EXPECT_EQ(std::set(opened.begin(), opened.end()).size(), 12u);
    EXPECT_THAT(opened, testing::Each(testing::StartsWith("cross_goMarketApp(4, com.game")));

    tapPicture(path("more"));
    tapPicture(path("start"));
    // The wall is already on its way to the menu after the tap on start, so this tap must not add
    // a second call.
    tapPicture(path("more"));
    EXPECT_EQ(host().count("goGoogleVelnor"), 1);
    EXPECT_TRUE(runUntil([&] { return find<MenuScene>(); }));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(MoreGames, TheLogoSkipsTheWallOnTheFirstStartAndForAnInvitation) {
    for (const bool firstStart : {true, false}) {
        ASSERT_TRUE(load());
        if (!firstStart)
            deliver("gcminviteed");
        ASSERT_TRUE(runUntil([&] { return find<MenuScene>() || find<MoreScene>(); }, 6));
        EXPECT_EQ(find<MoreScene>(), nullptr) << firstStart;
        // The second pass then runs as a later start, where the invitation alone keeps the wall
        // away.
        restart(Start::FirstScene);
    }
}

TEST_F(MoreGames, BothLayoutsPlaceTheirGrid) {
    const struct {
        int screen;
        Vec2 firstCell, lastCell;
    } layouts[] = {{1, {123.84f, 309.92f}, {596.16f, 997.28f}}, {0, {46.91f, 348.13f}, {619.31f, 712.93f}}};
    for (const auto& [screen, firstCell, lastCell] : layouts) {
        ASSERT_TRUE(load("US", screen));
        show(MoreScene::scene());
        // The list is taken to be in grid order, so its front and back are the first and last
        // cell.
        const std::vector<Sprite*> cells = findSprites(path("back"));
        ASSERT_EQ(cells.size(), 12u);
        for (const int axis : {0, 1}) {
            EXPECT_NEAR(centreOf(*cells.front())[axis], firstCell[axis], 0.1);
            EXPECT_NEAR(centreOf(*cells.back())[axis], lastCell[axis], 0.1);
        }
    }
}

TEST_F(MoreGames, InstalledGamesAreMarkedEvenWhenTwoShareAPicture) {
    // Two entries now share one picture, and the wall must still count twelve games.
    category["PACKAGE"][1]["IMG_URL"] = category["PACKAGE"][0]["IMG_URL"];
    // Differs from com.game3 in case and must still match it.
    NativeInstallPackage("COM.GAME3");
    NativeInstallPackage(std::nullopt);
    ASSERT_TRUE(load());
    show(MoreScene::scene());
    EXPECT_EQ(findSprites(path("badge")).size(), 1u);
    EXPECT_EQ(findSprite(path("game3"))->getDisplayedOpacity(), 75);
    EXPECT_EQ(findSprite(path("game4"))->getDisplayedOpacity(), 255);
}

// Without the first game only eleven remain, so load tells whether that game was offered. Codes
// are compared whole and without regard to case: kr is found in KR|JP, but KOR does not pass for
// KR. A country on both lists is offered. ALL leaves the decision to the deny list, so jp fails
// against US|JP.
TEST_F(MoreGames, TheTwelfthGameCountsOnlyWhereItIsOffered) {
    const struct {
        const char *allow, *deny, *country;
        bool offered;
    } cases[] = {
        {"KR|JP", "", "kr", true},   {"KR|JP", "", "US", false}, {"KR|JP", "", "", false},
        {"KR", "KR", "KOR", false},  {"KR", "KR", "KR", true},   {"ALL", "US|JP", "jp", false},
        {"empty", "JP", "US", true}, {"", "JP", "", false},      {"all", "all", "", true},
    };
    for (const auto& [allow, deny, country, offered] : cases) {
        category["PACKAGE"][0]["AOS_ALLOW_CONTRY_CODE"] = allow;
        category["PACKAGE"][0]["AOS_DENY_CONTRY_CODE"] = deny;
        EXPECT_EQ(load(country), offered) << allow << " / " << deny << " / " << country;
    }
}

TEST_F(MoreGames, AFaultyDocumentLeavesTheWallNotReady) {
    const std::function<void()> faults[] = {
        [&] {
            // The category does have a valid address, so its name alone must stop the load.
            main["APPS"]["com.own"] = "NONEsuch", main["CATEGORYS"]["NONEsuch"] = server.url("/board.json");
        },
        [&] { main["APPS"] = 7; },
        [&] { main = Json::arrayValue; },
        [&] { category["DENY_APPID"] = "com.other|COM.OWN"; },
        [&] { category.removeMember("X_IMG_URL"); },
        [&] { category["PACKAGE"] = "many"; },
        [&] { category["PACKAGE"][5] = 5; },
        [&] { category["PACKAGE"][5]["AOS_PACKAGE"] = "com.own"; },
        [&] { category["PACKAGE"][5]["IMG_URL"] = server.url("/absent"); },
    };
    // Holds copies, from which both documents are restored after each fault.
    const std::pair sound(main, category);
    for (const auto& spoil : faults) {
        spoil();
        // The message is the index of the fault in the list.
        EXPECT_FALSE(load()) << &spoil - faults;
        std::tie(main, category) = sound;
    }
    EXPECT_TRUE(load());
}

TEST_F(MoreGames, ACorruptPictureIsDeletedAndIsAllThatIsFetchedAgain) {
    for (const std::string name : {"close", "game7"})
        server.serve("/" + name + ".png", "not a picture");
    EXPECT_FALSE(load());
    EXPECT_FALSE(qnutils::bExistFile(path("close")));
    picture("close", 40, 40);
    // The other picture is still corrupt, so mending one is not enough.
    EXPECT_FALSE(load());
    picture("game7", 80, 80);

    const std::size_t before = server.requests().size();
    EXPECT_TRUE(load());
    EXPECT_EQ(server.requests().size() - before, 3u) << "two documents and one picture";
}

// The files go after the load but before the scene is built, so the scene has to cope without
// them.
TEST_F(MoreGames, TheWallCanBeLeftEvenIfItsPicturesHaveVanished) {
    ASSERT_TRUE(load());
    for (const char* name : {"bg", "back", "start", "game0"})
        std::filesystem::remove(path(name));
    show(MoreScene::scene());
    pressBack();
    EXPECT_TRUE(runUntil([&] { return find<MenuScene>(); }));
}

TEST_F(MoreGames, TheWallTakesInputAgainAfterTheMenuHasFailedToLoad) {
    ASSERT_TRUE(load());
    const MoreScene* wall = show(MoreScene::create());
    tapPicture(path("close"));
    SpriteFrameCache& frames = engine().spriteFrames();
    ASSERT_TRUE(runUntil([&] { return frames.hasSheet("bg.plist"); }));
    // Taking the sheet away while the menu is loading makes that load fail. The wall must then
    // drop its modal layer before start can be tapped.
    frames.removeSheet("bg.plist");
    ASSERT_TRUE(runUntil([&] { return !wall->isUpLayerExistAndModal(); }, 61));

    tapPicture(path("start"));
    EXPECT_TRUE(runUntil([&] { return find<MenuScene>(); }, 3));
}

TEST_F(MoreGames, OnlyTheFirstCheckIsAMatterOfChance) {
    const struct {
        int rate, skipFirst;
        bool first;
    } cases[] = {{100, 0, true}, {0, 0, false}, {100, 1, false}};
    for (const auto& [rate, skipFirst, first] : cases) {
        category["RATE"] = rate;
        // The helper load would spend the first check itself. Each startLoad brings a new chance,
        // or the second case would pass its first check.
        startLoad("US", 1, skipFirst);
        step();
        finishRequests();
        EXPECT_EQ(manager().isMoreViewOk(), first) << rate;
        EXPECT_TRUE(manager().isMoreViewOk());
    }
}

TEST_F(MoreGames, AnswersToAnEarlierLoadOrAClosedManagerAreDropped) {
    const std::function<void()> interruptions[] = {
        MoreManager::closeInstance, [] {
            manager().connect_cdn(TARN_OS_IOS, TARN_IMGTYPE_PNG, TARN_SCREEN_COL, "unknown", "US", false);
        }};
    for (const auto& interrupt : interruptions) {
        server.serve("/board.json", toJsonText(category));
        manager().connect_cdn(TARN_OS_ANDROID, TARN_IMGTYPE_PNG, TARN_SCREEN_COL, "unknown", "US", false);
        manager().connect_cdn_new(server.url("/board.json"));
        interrupt();
        // The answers arrive only after the interruption. Were they still acted on, the background
        // picture would be downloaded.
        finishRequests();
        EXPECT_FALSE(qnutils::bExistFile(path("bg")));
    }
}

TEST_F(MoreGames, AnIncompleteCallOrNoServerAsksForNothing) {
    NativeMoreSet("WINDOWS", "png", "US", "com.own", "", 1, 0);
    NativeMoreSet("AOS_PACKAGE", "gif", "US", "com.own", "", 1, 0);
    NativeMoreSet("AOS_PACKAGE", "png", "US", std::nullopt, "", 1, 0);
    NativeMoreSet("AOS_PACKAGE", "png", "US", "com.own", std::nullopt, 1, 0);
    step();
    ServerAddresses::get().contentUrl = "";
    EXPECT_FALSE(load());
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
