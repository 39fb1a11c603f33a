/*
 * Plays the game through the screen as a person would, with drags and taps, but reads the game's
 * own state to work out where to touch and how long to wait. A test usually opens a game, aims,
 * fires and waits for the next turn, and `pot` and `playToTheEnd` are built from those same steps.
 * Stages of the test's own have to be on disk before the game launches, so the base is constructed
 * without launching and the constructor does that last.
 */
#include "support/PlayHarness.h"

#include "engine/graphics/Sprite.h"
#include "engine/io/Files.h"
#include "game/StageFile.h"
#include "menu/MenuScene.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// Changes only a copy, so the constructor still knows which start was asked for.
GameOptions notLaunched(GameOptions options) {
    options.start = Start::Nothing;
    return options;
}

float degreesOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

} // namespace

PlayHarness::PlayHarness(GameOptions options, std::vector<StageData> stages)
    : GameHarness(notLaunched(options)) {
    namespace fs = std::filesystem;
    if (!stages.empty()) {
        const fs::path file = m_stageDirectory.path() + stageFileName;
        fs::create_directories(file.parent_path());
        EXPECT_TRUE(writeFileAtomically(file, encodeStageFile(stages).value()));
        // Added before the launch, so that the game finds this stage file when it starts. The path
        // is given relative to the baked assets.
        engine().files().addSearchPath(fs::relative(m_stageDirectory.path(), bakedAssetDirectory()));
    }
    launch(options.start);
}

StageData PlayHarness::makeStage(int lives, const std::vector<Vec2>& whiteMen) {
    StageData stage;
    stage.m_life = lives;
    // Stage files measure y from the bottom of the board: a man at board::bottom + 100 is stored
    // at 100.
    for (const Vec2 man : whiteMen)
        stage.m_whiteList.push_back({.x = man.x, .y = man.y - board::bottom});
    stage.renumber();
    return stage;
}

void PlayHarness::startStage(int stage) {
    skipTutorials();
    openGame(GAMEMODE_STAGE, stage);
    waitForTurn();
}

void PlayHarness::startClassic(int seating) {
    skipTutorials();
    // Has to be set before the game opens, which takes its line-up from this slot.
    saveData().setAppDataInt(slot::classicCursor, seating);
    openGame(GAMEMODE_CLASSIC);
    waitForTurn();
}

PlayScene& PlayHarness::scene() {
    if (auto* shown = dynamic_cast<PlayScene*>(appManager().getMainLayer()))
        return *shown;
    throw std::logic_error("the play scene is not showing");
}

float PlayHarness::aimDegrees() {
    return degreesOf({table().m_aimDir.x, table().m_aimDir.y});
}

void PlayHarness::dragOnBoard(Vec2 from, Vec2 to) {
    drag(scene().convertToWorldSpace(from), scene().convertToWorldSpace(to), 4);
}

void PlayHarness::aimAt(Vec2 point) {
    // Along the bottom of the frame, which is below the striker on every baseline.
    constexpr Vec2 grip{360, 135};
    // The longest drag is 28 * 12 = 336 pixels, which from x = 360 ends at 24 or 696, still within
    // the 720 of the screen.
    constexpr float pixelsPerDegree = 12;
    constexpr float degreesPerDrag = 28;
    // Takes the shorter way round: from 170 to -170 degrees is a turn of 20, not -340. A positive
    // turn is a drag to the right.
    float turn = std::remainder(degreesOf(point - striker()) - aimDegrees(), 360.0f);
    // A turn of 70 degrees becomes drags of 28, 28 and 14.
    while (std::abs(turn) > 0.001f) {
        const float part = std::clamp(turn, -degreesPerDrag, degreesPerDrag);
        dragOnBoard(grip, grip + Vec2(part * pixelsPerDegree, 0));
        turn -= part;
    }
}

void PlayHarness::setPower(float power) {
    const Node* knob = findSprite("gameui/ingame_power_slide.webp");
    ASSERT_TRUE(knob);
    const Node* track = knob->getParent();
    const float margin = knob->getContentSize().width / 2;
    // The knob's centre stops half its width from either end of the track. On a track of 400 with
    // a knob of 40, power 0.25 is at 20 + 0.25 * 360 = 110.
    const float x = std::lerp(margin, track->getContentSize().width - margin, power);
    tap(track->convertToWorldSpace({x, knob->getPositionY()}));
}

void PlayHarness::fire(float power) {
    setPower(power);
    tapPicture(button::shoot);
    EXPECT_EQ(solver().m_state, STATE_SHOT);
}

void PlayHarness::pot(Vec2 man, int pocket) {
    // Aims at where the striker's centre must be when it touches the man: behind him, on the line
    // from the pocket. For a pocket straight above, that is contactDistance below the man. Nothing
    // checks that the way is clear.
    aimAt(man - glm::normalize(board::pockets[pocket] - man) * board::contactDistance);
    fire(0.25f);
}

bool PlayHarness::canShoot() {
    return solver().isUserControlOn() && solver().isGameStateControlOn();
}

void PlayHarness::waitForState(int state) {
    EXPECT_TRUE(runUntil([&] { return solver().m_state == state; }))
        << "state " << solver().m_state << " instead of " << state;
}

void PlayHarness::waitForTurn() {
    // Allows 300 seconds, as others may play their turns first. It also ends when the game has
    // stopped, so ask `canShoot` before shooting again.
    EXPECT_TRUE(runUntil([this] { return canShoot() || solver().m_state == STATE_STOPPED; }, 300));
}

void PlayHarness::waitForMenu() {
    EXPECT_TRUE(runUntil([] { return dynamic_cast<MenuScene*>(appManager().getMainLayer()) != nullptr; }));
    finishSceneChange();
    step();
}

void PlayHarness::playToTheEnd() {
    constexpr int mostShots = 200;
    waitForTurn();
    // The limit keeps a game that never finishes from hanging the test; the check after the loop
    // then fails.
    for (int shot = 0; shot < mostShots && canShoot(); ++shot) {
        const auto& men = table().getTurn() == BALL_WHITE ? table().m_whites : table().m_blacks;
        aimAt(scenePosition(*std::ranges::find_if(men, isOnBoard)));
        fire(0.6f);
        waitForTurn();
    }
    EXPECT_EQ(solver().m_state, STATE_STOPPED);
}

const SaveData& PlayHarness::savedRecord() {
    m_savedStageCount = appManager().m_stageCount;
    // Filled from the stored data rather than the running game's record, so progress not yet saved
    // does not show. The next call replaces the record that the returned reference points to.
    m_savedRecord.emplace(m_savedStageCount);
    EXPECT_TRUE(m_savedRecord->setData(appManager().loadSaveDataIndex(appManager().m_userIndex)));
    return *m_savedRecord;
}

std::vector<std::string> PlayHarness::reported(std::string_view cmd) {
    std::vector<std::string> values;
    for (const JsonValue& request : host().requests(cmd))
        values.push_back(request["value"].asText());
    return values;
}
