#pragma once

#include "app/Listeners.h"
#include "foundation/QnLayer.h"
#include "game/GameScreen.h"
#include "game/GameSetup.h"
#include "menu/ShopOpener.h"
#include "play/TurnSequence.h"

#include <json/forwards.h>

#include <deque>
#include <memory>
#include <optional>

class ClassicHud;
class GameEngine;
class JsonValue;
class MultiHud;
class PauseLayer;
class PopLayer;
class PowerControl;
class ProgressTimerProc;
class ShopScene;
class Sprite;
class StageHud;
class StageSolver;
class TouchSprite;
enum class ResultButton;
struct AppSlot;
struct Overlays;
struct ResultScreen;

/// The screen of every game: a stage, a classic game or an online match, as GameSetup says. It builds all its
/// nodes once and then only shows and hides them. Each group of operations below names its file.
class PlayScene : public QnLayer,
                  public QnPlayGameListener,
                  public RewardListener,
                  public PurchasedListener,
                  public GameSetup,
                  public GameScreen,
                  public ShopOpener {
public:
    // The frame: PlayScene.cpp

    static Scene* scene();
    PlayScene();
    ~PlayScene() override;
    bool init() override;

    StageSolver& solver() const { return *m_solver; }

    /// Begins the scene's first game.
    void initGame();
    /// Begins another. Online, the other side moves first this time.
    void resetGame();
    /// stopGame, then resetGame.
    void restartGame();
    void tick(float dt);
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void onInvited() override;

    Node* getObjectLayer() override { return m_objectLayer; }
    Node* getShadowLayer() override { return m_shadowLayer; }

    void refreshUi() override;
    /// The seats of a classic game, on its display and its result panel.
    void refreshArcadeUi();
    /// Who plays which colour online.
    void refreshMultiUi();
    void refreshUiTick();
    void resetStarPos_Stage() override;

    /// These three ignore null.
    static void showObject(Node* node);
    static void hideObject(Node* node);
    static void removeObject(Node* node);

    // Pausing, the shop and leaving: Interruptions.cpp

    /// Shows or removes the pause layer. Host messages wait while it shows.
    void setPaues(bool pause);
    /// Hold and release the game, and every action and timer of the scene.
    void pauseGame();
    void resumeGame();
    void stopGame();

    void onPause() override;
    void onResume() override;
    void onKeyReleased(KeyCode key, Event* event) override;

    /// Open the shop at its gold, or at its items.
    void noGoldEnd();
    void noItemEnd();
    void closeShop() override;

    /// Leaves for the menu. An online match that is still under way is lost.
    void OnClick_Stage_End();
    void OnClick_Game_End() { OnClick_Stage_End(); }
    void OnClick_Menu_End() { OnClick_Stage_End(); }
    void OnClick_Invite_End() { OnClick_Stage_End(); }
    void OnClick_Invite_Cancel();
    /// The OK of the notices that end a match.
    void OnClick_Quit_End();
    void OnClick_Quit_Cancel() {}
    /// The answers of the questions about giving up.
    void OnClick_Pause_GoMenu();
    void OnClick_Pause_GoStage() { OnClick_Pause_GoMenu(); }
    void OnClick_Pause_GoGameEnd() { OnClick_Pause_GoMenu(); }
    void onStageUnavailable() override { OnClick_Stage_End(); }
    /// Loads the menu behind a spinner, which is laid over `topLayer`: this scene or a layer of it.
    void loadMenu(QnLayer* topLayer);

    // The shot and the items: Controls.cpp

    bool acceptsBoardTouches() override { return isTouchEnabled(); }
    void setPowerImg(float power) override;
    float getPowerKnobX() override;
    void refreshItemOpen();
    void onAddedLayer() override;

    /// A drag on the board places the striker, turns the break formation, or turns the aim.
    ClickHandler OnClick_stage_back;
    ClickHandler onClick_Power;
    ClickHandler onClick_Shoot;
    ClickHandler onClick_Undo;
    ClickHandler onClick_GuideLong;
    ClickHandler OnClick_Pause;

    // Overlays, tutorials and effects: Effects.cpp

    /// Shows the overlay of an EffectLayerType in place of any other.
    void showEffectLayer(int type, int kind) override;
    void hideEffectLayer(float dt = 0) override;
    void showOppWaitEffect(float seconds = 5);
    void hideOppWaitEffect(float dt = 0) override;
    void showMultiNoGoldLayer();
    void hideMultiNoGoldLayer();

    void showStart(float dt) override;
    void showStartSound(float /*dt*/) {}
    void showStartEnd(float dt);

    void makeTutorialContents(int kind);
    void makeTutorialStage1();
    void makeTutorialArcade1();
    void initTutorialStage();

    void showHeartWarn() override;
    void showHoleInEffect(float x, float y) override;
    void showHoleInBallEffect(int kind, float x, float y) override;
    void showMultiTimeWarn(float dt) override;
    void hideMultiTimerWarn() override;
    void showStarAniNormal(Node* star);
    void showStarAniEnd(Node* star) { showStarAniNormal(star); }

    ClickHandler onClick_BlackBack;
    ClickHandler OnClick_tutor_end;
    ClickHandler OnClick_multiNoGoldEnd;
    ClickHandler onClick_rubyback;
    void scrollEvent(Ref* /*sender*/, int /*type*/) {}

    // Result screens and their buttons: Results.cpp

    void refreshMultiResultUi();
    void refreshArcadeResultUi();

    ClickHandler OnClick_playerresult_menu;
    ClickHandler OnClick_playerresult_retry;
    ClickHandler OnClick_playerresult_next;
    ClickHandler OnClick_playerresult_continue;
    ClickHandler OnClick_arcaderesult_menu;
    ClickHandler OnClick_arcaderesult_retry;
    ClickHandler OnClick_multiresult_menu;
    ClickHandler OnClick_multiresult_retry;
    ClickHandler OnClick_multiresult_research;
    ClickHandler onClick_GoShare;

    void multi_result_goMenu() { OnClick_Stage_End(); }
    /// Asks for a rematch, or agrees to one.
    void mulit_result_goRetry();
    /// Leaves for the menu, which then looks for a new opponent.
    void mulit_result_goResearch();

    void OnClick_playerresult_retry_fullad_timer(float /*dt*/) { restartGame(); }
    void OnClick_playerresult_next_fullad_timer(float /*dt*/) { restartGame(); }
    void OnClick_treasure_close_fullad_timer(float dt);
    void OnClick_mulit_result_goResearch_timer(float /*dt*/) { loadMenu(this); }

    void checkReview() override;
    void onClick_GameReviewEnd();

    // The reward gauge, videos and purchases: Rewards.cpp

    /// Pays what the points gained in this game have earned, then plays it back on the gauge.
    void checkRewardPoints();
    void changeRewardItem();
    void changeResultScoreProc(Node* node, long long points);
    void changeStageResultScoreEnd(Node* node, long long points);
    void startArcadeHighScore() {}
    void changeResultArcadeScoreProc(Node*, long long) {}
    void changeResultArcadeScoreEnd(Node*, long long) {}
    void payMatchWin() override;

    ClickHandler onClick_ContinueRewardContinuePop;
    ClickHandler onClick_ContinueRewardPop;
    ClickHandler onClick_RewardPop;
    void showRewardPop();
    void onClickReward();
    void onChangeState(bool available) override;
    void onReward(int amount) override;

    void purchaseSuccess(int pack);
    void purchaseFail(int /*pack*/) {}
    void purchaseBuyTimer(float dt);
    void onPurchasedEnd(const std::string& json) override;

    // Reports to the game service: Achievements.cpp

    void sendSingleAchievement() override;
    void sendSingleAchievement2() override;
    void sendMultiAchievement() override;
    void sendProgressAchievement() override;
    void sendMultiWinProgressAchievement() override;
    void sendLeaderBoardScore_SingleStar() override;
    void sendLeaderBoardScore_SingleClear() override {}
    void sendLeaderBoardScore_ArcadeScore() override;
    void sendLeaderBoardScore_MultiWin() override;

    // The course of an online match: Match.cpp

    void onMessage(const std::string& text) override;
    void onSetData(const std::string& text) override;
    void onError(const std::string& text) override;
    void onErrorEndClicked();
    /// Started, and not yet decided or abandoned.
    bool isMatchUnderWay() const;

    void sendMsg_initGame(int map = 0);
    void sendMsg_initGameEnd();
    void checkinitGameAckMessage(float dt);
    /// Starts the numbering of turn messages over.
    void initOppBoard(int = 0);

    void sendMsg_TimeOver() override;
    void setTimeOver();
    void sendMsg_Pause();
    void sendMsg_Resume();

    /// `result` is a MatchResult.
    void sendMsg_GameEnd_Wait(int result) override;
    void sendMsg_GameEnd(int result);
    /// Ends the match as a loss.
    void setMyGiveup();
    void sendGiveup();
    /// Notes that the opponent gave up. The match ends only when the room reports them gone.
    void setGiveup(bool gaveUp);
    /// Counts the match, unless that has been done, and leaves its room.
    void leaveMatch();

    void sendRetry();
    void setMyRetry(bool wanted);
    void setOppRetry(bool wanted);
    void setOppRetryCheckTimer(float dt);
    /// Restarts with the stage index in the member "lv".
    void setBattleGame(const Json::Value& settings);

    void pingTick(float /*dt*/) { sendPingMessage(); }
    void sendPingMessage();
    void sendPingAckMessage();
    void checkPingAckMessage();
    void onPingErrorEndYesClicked() { startPinging(); }
    void onPingErrorEndNoClicked() { OnClick_Stage_End(); }

    void initMultiMyBoard(int) {}
    void makeBattleGame() {}
    void batttle_winlose_reset() {}

    // The turns of an online match: MatchTurns.cpp. `power` is the x of the power knob.

    void sendMsg_Control(bool reliable, int ti, int ki, int cd, float x, float y, float dx, float dy,
                         float power);
    void sendMsg_Control_power(bool reliable, int ti, int ki, int cd, float x, float y, float dx, float dy,
                               float power) override;
    void sendMsg_TurnEnd(bool reliable, int ti, int ki, int cd) override;
    void sendMsg_TurnEnd_ACk() override;

    /// Adopts the board of a turn message.
    void setOppMsgBoard(const std::string& text) override;
    /// Adopts one piece of it. Metres, as the opponent sees the board.
    void checkOppBoard(int kind, int index, bool onBoard, float x, float y);
    /// Turns such a position into this device's.
    static void resetOppPosition(float* x, float* y);

private:
    enum class RewardPurpose { Gold, Continue };

    /// One run of the reward gauge, in points, and the first of the two rewards that it shows.
    struct GaugePass {
        int from;
        int to;
        int cursor;
    };

    GameEngine& engine() const;
    void buildTable();
    void buildHud();
    void offerStageItems();
    void beginGame();
    void refreshGoldLabel();
    /// Shows the box over the board, with a warning sound.
    void warn(PopLayer* box);

    void onBackKey();
    void openShop(int page);

    bool canControl() const;
    bool isPausable() const;
    void dragStriker(tagCLICK_EVENT_ID event, Vec2 scenePoint);
    void dragFormation(tagCLICK_EVENT_ID event, Vec2 boardPoint);
    void dragAim(tagCLICK_EVENT_ID event, Vec2 scenePoint);
    void endBoardDrag();
    void sharePlacement();
    void useItem(AppSlot owned, bool wouldHelp, void (GameEngine::*apply)());

    void finishStart();
    void showTutorialPage(std::string_view animation, Vec2 position);

    void showLocalResult(bool won);
    void showStageClear();
    void showMultiResult(bool won);
    void refreshRematchButton();
    void addAdPoints(ResultButton button);
    /// Shows the full-screen advertisement if enough points have been collected, and says whether it did.
    bool showFullAdIfDue();
    void closeResult(ResultButton button);
    void restartBehindAd(Scheduler::Method<PlayScene> restartTimer);
    void goToNextStage();
    int continuePrice() const;
    void buyContinue();
    void continueStage();

    void resetGauge();
    void startGaugePass();
    void watchVideoFor(RewardPurpose purpose);

    /// The result is known, and its panel has yet to show.
    bool isResultPending() const;
    void assignTurns(bool moveFirst);
    void beginHandshake();
    void startMatch();
    void receiveHandshake(bool answer);
    void receiveGameEnd(int result);
    void confirmResult();
    void settleMatch();
    bool restartIfBothAgree();
    void onOpponentLeft();
    void onRoomLost();
    void startPinging();

    void receiveTurn(const JsonValue& message, const std::string& text);
    void receiveTurnEnd(const std::string& text);
    void receiveTurnEndAck();
    void applyControlBlock(const std::string& hex);

    Node* m_topLayer = nullptr;
    TouchSprite* m_boardTouch = nullptr;
    Node* m_shadowLayer = nullptr;
    Node* m_objectLayer = nullptr;
    /// Holds the pocket effects and, online, the red flash.
    Node* m_boardFlashLayer = nullptr;
    Sprite* m_timeWarnFlash = nullptr;

    /// Only the display of this game's mode exists.
    std::unique_ptr<StageHud> m_stageHud;
    std::unique_ptr<ClassicHud> m_classicHud;
    std::unique_ptr<MultiHud> m_multiHud;
    std::unique_ptr<PowerControl> m_power;
    std::unique_ptr<Overlays> m_overlays;
    std::unique_ptr<ResultScreen> m_results;

    RefPtr<StageSolver> m_solver;
    RefPtr<PauseLayer> m_pauseLayer;
    /// Made when it is first opened.
    RefPtr<ShopScene> m_shopScene;
    bool m_bShopOpen = false;

    /// The last point of the drag that turns the aim, in scene pixels.
    Vec2 m_aimPrevPos{0, 0};
    /// Seconds since the last beep of the turn-time warning.
    float m_multiWarnTime = 0;
    RewardPurpose m_rewardPurpose = RewardPurpose::Gold;

    ProgressTimerProc* m_progressTimer;
    /// The gauge's points when this game began.
    int m_gaugeStart = 0;
    /// What the gauge has yet to show. The first is running, and its `from` moves with it.
    std::deque<GaugePass> m_gaugePasses;
    /// Gold that is paid, but kept off the label until the gauge reaches it.
    long long m_gaugeGold = 0;

    TurnSequence m_receivedTurns;
    /// Who has left the match's room.
    bool m_bMyOut = false;
    bool m_bOppOut = false;
    /// Pings sent since the last answer.
    int m_pingCnt = 0;
};
