#pragma once

#include "game/GameEngine.h"
#include "game/StageSolver.h"
#include "play/PlayScene.h"
#include "support/GameHarness.h"

/// The pictures of the buttons that tests press.
namespace button {
inline constexpr const char* yes = "common/bt_o.webp";
inline constexpr const char* no = "common/bt_x.webp";
inline constexpr const char* close = "common/bt_close.webp";
inline constexpr const char* shoot = "gameui/ingame_power_bt.webp";
inline constexpr const char* undo = "gameui/ingame_stage_item1.webp";
inline constexpr const char* longGuide = "gameui/ingame_stage_item2.webp";
inline constexpr const char* pause = "gameui/top_bt_pause.webp";
inline constexpr const char* pauseContinue = "common/option_continue.webp";
inline constexpr const char* pauseRetry = "common/option_retry.webp";
inline constexpr const char* pauseGiveUp = "common/option_exit.webp";
inline constexpr const char* retry = "gameui/result_bt_return.webp";
inline constexpr const char* next = "gameui/result_bt_next.webp";
inline constexpr const char* menu = "gameui/result_bt_menu.webp";
inline constexpr const char* continueForGold = "gameui/result_bt_continue.webp";
inline constexpr const char* continueForVideo = "ext/button_ad_continue.webp";
inline constexpr const char* goldForVideo = "ext/ad_reward_result_cont.webp";
} // namespace button

/// A player at the play scene, who does everything by touch. Points are scene pixels.
class PlayHarness : public GameHarness {
public:
    /// With `stages`, those take the place of the packaged ones.
    explicit PlayHarness(GameOptions options = {}, std::vector<StageData> stages = {});

    /// Plain white men, and nothing else, at these scene points.
    static StageData makeStage(int lives, const std::vector<Vec2>& whiteMen);

    /// Opens a game past its tutorial, and waits for the first shot.
    void startStage(int stage);
    /// `seating` is the menu's choice of players.
    void startClassic(int seating);

    /// These three throw, and so fail the test, when no play scene shows.
    PlayScene& scene();
    StageSolver& solver() { return scene().solver(); }
    GameEngine& table() { return *solver().m_engine; }
    Vec2 striker() { return scenePosition(table().getStrikerBody()); }
    /// Counter-clockwise from the right.
    float aimDegrees();

    // One shot

    void dragOnBoard(Vec2 from, Vec2 to);
    void placeStriker(Vec2 point) { dragOnBoard(striker(), point); }
    void aimAt(Vec2 point);
    void setPower(float power);
    /// Returns as soon as the striker is away.
    void fire(float power);
    /// Sends the man at `man` into that pocket, from where the striker stands.
    void pot(Vec2 man, int pocket);
    /// A shot too soft to reach anything.
    void miss() { fire(0.025f); }

    // Waiting. Each fails the test when it waits in vain.

    bool canShoot();
    void waitForState(int state);
    /// Until it is a person's turn at this device, or the result shows.
    void waitForTurn();
    void waitForMenu();
    /// Shoots at the shooter's own men until the result shows.
    void playToTheEnd();

    /// The progress as a new launch would find it on disk.
    const SaveData& savedRecord();
    /// The "value" of each request with that "cmd", as text.
    std::vector<std::string> reported(std::string_view cmd);

private:
    TempDirectory m_stageDirectory;
    int m_savedStageCount = 0;
    std::optional<SaveData> m_savedRecord;
};
