/*
 * Brings the game up in a known state and plays the part of the host towards it. The constructor
 * fixes time zone, addresses, language and country before launch starts the application and goes
 * as far as the chosen start asks. Tests then open scenes directly or deliver messages through the
 * same native entry points that a host uses.
 */
#include "support/GameHarness.h"

#include "launch/GameApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

GameHarness::GameHarness(const GameOptions& options)
    : Harness({.backend = options.backend,
               .frameSize = options.frameSize,
               .wallTime = options.wallTime,
               .assetDirectory = options.assetDirectory,
               .dataDirectory = options.dataDirectory}),
      m_seed(options.seed) {
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed TZ here, so dates come out alike on every machine.
    tzset();
    ServerAddresses::get() = options.addresses;
    m_host.setLanguage(options.language);
    m_host.setCountry(options.country);
    launch(options.start);
}

// The game may still call its host as it closes.
GameHarness::~GameHarness() {
    // Members are destroyed only after this body, so m_host is still there while the engine stops.
    stopEngine();
}

void GameHarness::launch(Start start) {
    if (start == Start::Nothing)
        return;
    // These settings are static and would otherwise carry over from an earlier game.
    GameSetup::m_gamemode = GAMEMODE_STAGE;
    GameSetup::m_levelIdx = 0;
    GameSetup::m_stageIdx = 0;
    GameSetup::m_bMultiAiPlayer = false;
    EXPECT_TRUE(engine().launch(std::make_unique<GameApplication>()));
    // Follows the launch, so numbers drawn during it cannot shift those of the first frame.
    qnutils::srand(m_seed);
    step();
    if (start == Start::FirstScene)
        return;

    // An empty scene takes the place of the first one, so that its logic does not run on during
    // the test.
    show(Scene::create());
    appManager().loadResourceOnce(AppManager::RESOURCES_MENU);
    appManager().loadResourceOnce(AppManager::RESOURCES_PLAY);
    // Tests that start here see only the calls they cause themselves.
    m_host.clear();
    if (start == Start::Menu)
        openMenu();
}

void GameHarness::restart(Start start) {
    // The constructor's settings are not applied again, so addresses changed by a test are not
    // reset here.
    restartEngine();
    launch(start);
}

void GameHarness::background() {
    engine().enterBackground();
}

void GameHarness::foreground() {
    engine().enterForeground();
    NativeSetSoundResume();
}

void GameHarness::openMenu() {
    appManager().loadResourceOnce(AppManager::RESOURCES_MENU);
    show(appManager().m_sceneMakers.menu());
}

void GameHarness::openGame(GameMode mode, int stage, bool computerStandsIn) {
    // A game that is still showing has to leave under its own set-up.
    if (appManager().m_bPlayActive)
        show(Scene::create());
    // The set-up must be complete before the play scene is made below.
    GameSetup::m_gamemode = mode;
    GameSetup::m_levelIdx = 0;
    GameSetup::m_stageIdx = stage;
    GameSetup::m_bMultiAiPlayer = computerStandsIn;
    appManager().loadResourceOnce(AppManager::RESOURCES_MENU);
    appManager().loadResourceOnce(AppManager::RESOURCES_PLAY);
    show(appManager().m_sceneMakers.play());
}

void GameHarness::skipTutorials() {
    appManager().setTutorEnd(0, true, false);
    appManager().setTutorEnd(1, true, false);
}

void GameHarness::skipDayGift() {
    appManager().m_bLoginChecked = true;
}

// Wraps the answer as the game service would and runs the frames that process it, so the caller
// can check the effect at once.
void GameHarness::deliver(const std::string& cmd, const std::string& retCode, const std::string& rmsg) {
    NativeQnPlayGameMessageEnd(toJsonText(makeCommand(cmd.c_str(), {{"ret_code", retCode}, {"rmsg", rmsg}})));
    // The message timer fires at least every second frame.
    stepFrames(2);
}

void GameHarness::deliverFromOpponent(const Json::Value& message) {
    // The message becomes text inside rmsg, so it is encoded once here and again with its
    // envelope.
    deliver("onmessage", "0", toJsonText(message));
}

void GameHarness::deliverRoomEvent(const std::string& setdatacom, JsonMembers members) {
    Json::Value event = makeObject(members);
    // Set after the members, so it wins over one of the same name.
    event["setdatacom"] = setdatacom;
    deliver("onsetdata", "0", toJsonText(event));
}

// Runs no frame itself, unlike deliver.
void GameHarness::finishPurchase(const std::string& productId, const std::string& result) {
    NativeonPurchasedEnd(toJsonText(makeObject({{"result", result}, {"pid", productId}})));
}
