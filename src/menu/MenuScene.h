#pragma once

#include "app/Listeners.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "foundation/QnLayer.h"
#include "game/GameSetup.h"
#include "menu/Gates.h"
#include "menu/ShopOpener.h"
#include "menu/SlidingPanel.h"
#include "menu/StageMapLayout.h"

#include <array>
#include <map>
#include <optional>

class JsonValue;
class Label;
class PopLayer;
class QNZoomScrollView;
class ShopScene;
class Sprite;
class TouchSprite;

/// The main menu, made anew each time the player comes to it. It shows the main screen or the stage map; over
/// the main screen, one pop-up of its container or one of two sliding panels; and over everything, the shop
/// and message boxes as modal layers. Each group of operations below has its own file.
///
/// A button acts only while the menu takes touches and the button's Gate is open.
class MenuScene : public QnLayer,
                  public QnPlayGameListener,
                  public EditBoxDelegate,
                  public RewardListener,
                  public PurchasedListener,
                  public ShopOpener {
public:
    // MenuScene.cpp: life and input

    /// Also makes the new menu a listener of the game service.
    static Scene* scene();
    MenuScene();
    ~MenuScene() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void onResume() override;
    void onPause() override;

    void onTouchesBegan(const Touches& touches, Event* event) override;
    void onTouchesMoved(const Touches& touches, Event* event) override;
    void onTouchesEnded(const Touches& touches, Event* event) override;
    void onKeyReleased(KeyCode key, Event* event) override;
    /// Ends the wait for an answer from the host.
    void changeTouchEnable(float dt);

    /// Rewrites the stars and the gold.
    void refresh_ui();
    void refresh_timeui() {}
    /// Both stop the node's actions, and ignore null.
    static void hideObject(Node* node);
    static void removeObject(Node* node);

    // MainScreen.cpp

    ClickHandler onClick_Stage;
    ClickHandler onClick_Arcade;
    ClickHandler onClick_Back;
    ClickHandler onClick_More;
    ClickHandler onClick_CrossBack;
    ClickHandler onClick_GoShare;
    ClickHandler onClick_GoMyApp;
    ClickHandler onClick_GoFaceUrl;
    ClickHandler onClick_GoYoutube;
    /// Opens the shop on its gold page.
    ClickHandler onClick_rubyback;
    /// Opens the shop on the page it last showed, and polls for payments itself.
    ClickHandler onClick_goldback;
    void closeShop() override;

    // PopUps.cpp

    enum PopKind { PopDayGift = 1, PopMatching = 2, PopClassic = 3, PopBetting = 4 };

    /// Shows the container with one PopKind in it; with any other value, empty.
    void showPop(int kind);
    void hidePop();
    /// Opens the next pop-up that is due, and says whether there was one. Otherwise shows the banner.
    bool checkPopUpProcess();
    /// A gift's message box has closed.
    void popClose();
    void popCloseAndGoSignIn();
    void OnClick_PopEnd_hideMidAd();
    void OnClick_Quit_End();
    void OnClick_Quit_Cancel();
    ClickHandler onClick_MoreQuit;
    ClickHandler onClick_PopBlackBack;

    // Promotion.cpp

    void cross_ok();
    void cross_close();

    // StageMap.cpp

    /// Makes the buttons around the stage reached.
    void addScrollLayer();
    TouchSprite* addStageBackSprite(int stage, int x, int y);
    /// False when the stage had no button.
    bool removeStageBackSprite(int stage);
    void scrollEvent(Ref* sender, ScrollView::EventType type);
    /// Scrolls to the stage reached.
    void refresh_stageinfo();
    /// A stage's button, tagged with its index.
    ClickHandler OnClick_stageBack;
    /// Starts the stage reached.
    ClickHandler OnClick_stageCursor;
    /// The map's back button.
    ClickHandler onClick_stageback;
    /// These two claim no touch.
    ClickHandler OnClick_worldMap;
    ClickHandler onClick_starback;

    // ClassicSetup.cpp

    void showClassicStart() { showPop(PopClassic); }
    void hideClassicStart() { hidePop(); }
    void changeClassicCursor();
    /// The seats are those stored in the progress record, whatever the argument.
    void classicGameStart(int);
    ClickHandler OnClick_classicList;
    ClickHandler OnClick_classicStartStart;
    ClickHandler OnClick_classicStartClose;

    // Matchmaking.cpp

    void showMultiSearch();
    /// Opens the matching screen for a new search.
    void showMultiUi();
    /// Ends the search, and stops a match that was about to start.
    void hideMultiUi();
    void leaveMatch();
    /// Accepts a waiting invitation, and says whether there was one.
    bool checkGoogleInvite();
    void checkVarVersion();
    void optionUpdateCancel() { checkVarVersion(); }

    void onLoginInvited() override { checkGoogleInvite(); }
    void onInvited() override { checkGoogleInvite(); }
    void onError(const std::string& text) override;
    void onMessage(const std::string& text) override;
    void onSetData(const std::string& text) override;

    /// Sends this player's record again and again, until the opponent acknowledges it.
    void checkinitGameAckMessage(float dt);
    void goMultiGame(float dt);
    /// Nobody came: leaves the room and makes up an opponent.
    void doMultiAi(float dt);
    void goMultiGameAi(float dt);

    ClickHandler onClick_MultiPlayer;
    ClickHandler onClick_MultiPopClose;
    ClickHandler onClick_Invite;
    ClickHandler onClick_InviteView;

    // MatchingScreen.cpp. An invitation leads to a match without this screen, and then these do nothing.

    void createMultiUi();
    /// Shows the players' current flags and the opponent's name.
    void changeMultiUi();
    /// Show and hide the flags that run past in the opponent's place.
    void multiOppSearch();
    void multiOppin();
    void onTimer(float dt);

    // Betting.cpp

    void showMultiStart() {}
    void refresh_MultiStart() {}
    void hideMultiStart() { hidePop(); }
    void changeMultiCursor();
    ClickHandler OnClick_multiList;
    ClickHandler OnClick_multiStartStart;
    ClickHandler OnClick_multiStartClose;

    // Gifts.cpp

    void createDayGiftPop();
    /// Pays the daily gift.
    void closeDaygiftPop();
    void OnClick_daygift_get_fullad_timer(float dt);
    void receivedNotiGift();
    /// Shows what the reward door gave.
    void receivedGift();
    ClickHandler onClick_PopDayGiftGet;
    ClickHandler onClick_PopClose;
    ClickHandler onClick_uuid;

    void showRewardPop();
    void onClickReward();
    void onChangeState(bool available) override;
    void onReward(int amount) override;
    ClickHandler onClick_RewardPop;

    void purchaseBuyTimer(float dt);
    void purchaseSuccess(int pack);
    void purchaseFail(int /*pack*/) {}
    void onPurchasedEnd(const std::string& json) override;

    // Panels.cpp: how the option panel and the game-service ("Gplus") panel come and go

    void showOption();
    void showOptionEnd();
    void hideOption();
    void hideOptionEnd();
    void showGplus();
    void showGplusEnd();
    void hideGplus();
    void hideGplusEnd();
    ClickHandler onClick_Option;
    ClickHandler onClick_OptionExit;
    ClickHandler onClick_OptionBack;
    ClickHandler onClick_Gplus;
    ClickHandler onClick_GplusClose;
    ClickHandler onClick_GplusBack;
    ClickHandler onClick_GplusBlackBack;

    // Options.cpp

    ClickHandler onClick_Sound;
    ClickHandler OnClick_Music;
    ClickHandler onClick_OptionGoFaceUrl;
    ClickHandler onClick_OptionGoYoutube;
    ClickHandler onClick_GameReview;
    ClickHandler onClick_GoZendesk;
    ClickHandler onClick_OptionGoShare;
    void OnClick_Help_End();
    void OnClick_Review_End();
    void OnClick_Review_Cancel() {}

    static constexpr int couponBoxTag = 9898;
    static constexpr int couponLabelTag = 1212;
    /// Takes the code from a coupon box and shows it on the label beside it.
    void editBoxReturn(EditBox* box) override;

    // Consent.cpp

    ClickHandler onClick_Gdpr;
    /// Asks whether to withdraw consent, which ends the game.
    void onClick_DisAgree();
    void onClick_Agree();
    void onClick_Gdpr_Notice_Yes();
    void onClick_Gdpr_Notice_No();
    void onClick_DetailView();
    void onDisAgreeStart();
    void onDisAgreeEnd();

    // GameService.cpp

    /// Makes the game-service panel match the sign-in state, and ends the wait for it.
    void checkGoogleLogin();
    /// Asks the host to sign in.
    void OnClick_GooLogin_End();
    void OnClick_GooLogin_Cancel();
    /// The same, and carries out the sign-in intent once that has worked.
    void showGoogleLoginPopup();
    void onLoginSuccess() override;
    void onLoginFail() override;
    void onLogoutSuccess() override { checkGoogleLogin(); }
    void onLogoutFail() override { checkGoogleLogin(); }
    ClickHandler onClick_GooLogin;
    ClickHandler onClick_GooLogout;
    ClickHandler onClick_GameAchiv;
    ClickHandler onClick_GameLeader;

private:
    enum class LoginIntent { None = -1, Search = 0, Achievements = 1, Leaderboards = 2 };
    using Task = std::function<void()>;

    static constexpr char screenName[] = "MENU";

    void buildLayers();
    void stopListening();
    void goBack();
    bool isOpen(Gate gate) const;
    /// QnLayer::onTap behind a gate.
    bool onGatedTap(Gate gate, tagCLICK_EVENT_ID event, bool inside, const Task& action);
    bool onGatedTap(Gate gate, tagCLICK_EVENT_ID event, bool inside, std::string_view sound,
                    const Task& action);
    Vec2 locationOf(const Touch* touch) const { return convertToNodeSpace(touch->location); }
    /// Takes no touches until the host has answered, or for a few seconds.
    void waitForHost();
    void startGame(GameMode mode, int stage = 0);

    void buildMainScreen();
    void buildBars();
    /// A counter that opens the shop; gives its label.
    Label* addGoldCounter(Node* parent, Vec2 position);
    void showMainScreen();
    ShopScene& shop();
    static void shareGame();
    static void openSocialPage();

    /// The board of the classic set-up or the betting pop-up, with its close and start buttons.
    struct SetupBoard {
        Node* board;
        Node* list; ///< For the choices.
        TouchSprite* start;
    };
    static SetupBoard addSetupBoard(Node* parent, std::string_view listFrame, ClickCallBack onClose,
                                    ClickCallBack onStart);
    bool isPopShowing(const Node* popUp) const;
    void showWarning(std::string_view message, std::optional<float> messageHeight = {});
    void showQuitPop();
    void endQuitPop();
    static void showBannerOnly();

    bool showCrossPromotion();
    void showCrossPicture(const std::string& file, Size size);
    static void showMoreGames();

    void buildStageMap();
    void buildStageScrollView();
    void showStageMap();
    void setMapScrolling(bool enabled);
    void addStageButtons(stagemap::Range range);
    void removeStageButtonsOutside(stagemap::Range range);
    bool trackStageTap(TouchSprite& button, const Touch* touch, tagCLICK_EVENT_ID event, const Task& start);
    void startStage(int stage);

    void buildClassicSetup();
    void buildBetting();

    void beginExchange();
    void stopMatchTimers();
    void cancelSearch();
    void abandonRoom();
    void meetOpponent(const std::string& name);
    void onOpponentRecord(const JsonValue& record);
    void onRecordAcknowledged();
    void startMatchWhenAgreed();
    void onRoomLost(const char* noticeKey);
    void buildFlagStrip();
    void showFlag(Sprite*& flag, std::string_view country, Vec2 positionIfNew);

    void checkNewDay();
    void collectPendingReward();
    void collectWaitingPurchases();
    void showGiftPop(PopLayer* box);

    void buildPanels();
    void slidePanelIn(SlidingPanel& panel, Task onEnd);
    void closePanel(SlidingPanel& panel);
    bool dragPanel(SlidingPanel& panel, const Touch* touch, tagCLICK_EVENT_ID event, bool inside,
                   const Task& onFlick);

    void buildOptionPanel();
    void addConsentButton();
    void refreshSwitches();

    void buildGplusPanel();
    /// At once when signed in, and otherwise after a sign-in.
    void whenSignedIn(LoginIntent intent);
    void carryOut(LoginIntent intent);
    void endLogin();

    // Back to front. The main root holds the four that follow it; the container holds the pop-ups.
    Node* m_stageMapRoot = nullptr;
    Node* m_mainRoot = nullptr;
    Node* m_menuBgLayer = nullptr;
    Node* m_mainButtonLayer = nullptr;
    Node* m_popContainer = nullptr;
    Node* m_panelLayer = nullptr;
    Node* m_dayGiftLayer = nullptr;
    Node* m_multiUiLayer = nullptr;
    Node* m_classicLayer = nullptr;
    Node* m_bettingLayer = nullptr;

    bool m_bGiftPopOpen = false;
    bool m_bGplusOpen = false;
    bool m_bGplusMoving = false;
    bool m_bOptionOpen = false;
    bool m_bOptionMoving = false;
    bool m_bQuitPopOpen = false;

    // The first finger, in the menu's space.
    Vec2 m_touchBegin{0, 0};
    Vec2 m_touchNow{0, 0};
    Vec2 m_touchEnd{0, 0};

    TouchSprite* m_rewardButton = nullptr;
    Label* m_goldLabel = nullptr;
    RefPtr<ShopScene> m_shopScene; ///< Made when first opened.

    QNZoomScrollView* m_stageScrollView = nullptr;
    Node* m_stageButtonLayer = nullptr;
    Node* m_stageTopLayer = nullptr;
    Label* m_stageGoldLabel = nullptr;
    Label* m_starLabel = nullptr;
    std::map<int, TouchSprite*> m_stageButtons; ///< By stage; only those near the view exist.
    float m_stageMapHeight = 0;
    bool m_bStageMapBuilt = false;

    std::array<TouchSprite*, 5> m_classicButtons{};
    Node* m_classicLight1 = nullptr; ///< Frames a two-player choice.
    Node* m_classicLight2 = nullptr; ///< Frames a four-player choice.

    bool m_bMatchStarting = false;
    bool m_bOppDataReceived = false;
    bool m_bMyDataAcked = false;
    /// The last search or match is over, and what is still on its way from its room is ignored.
    bool m_bSearchClosed = false;

    bool m_bMultiUiBuilt = false;
    Node* m_matchingBar = nullptr;
    Sprite* m_myFlag = nullptr;
    Sprite* m_oppFlag = nullptr;
    Label* m_myNameLabel = nullptr;
    Label* m_oppNameLabel = nullptr;
    Node* m_flagClip = nullptr;
    Node* m_flagStrip = nullptr;

    std::array<TouchSprite*, 5> m_bettingButtons{};
    Node* m_bettingLight = nullptr;
    Label* m_bettingGoldLabel = nullptr;

    bool m_bDayGiftPending = false;
    bool m_bDayGiftPopBuilt = false;
    TouchSprite* m_dayGiftButton = nullptr;

    TouchSprite* m_panelDimmer = nullptr;
    TouchSprite* m_gplusPanel = nullptr;
    TouchSprite* m_optionPanel = nullptr;
    SlidingPanel m_gplus{m_gplusPanel, m_bGplusOpen, m_bGplusMoving};
    SlidingPanel m_option{m_optionPanel, m_bOptionOpen, m_bOptionMoving};
    std::int64_t m_panelPressMs = 0;
    std::int64_t m_panelReleaseMs = 0;

    Node* m_soundOnButton = nullptr;
    Node* m_soundOffButton = nullptr;
    Node* m_musicOnButton = nullptr;
    Node* m_musicOffButton = nullptr;

    Node* m_signInButton = nullptr;
    Node* m_signOutButton = nullptr;
    TouchSprite* m_achievementsButton = nullptr;
    TouchSprite* m_leaderboardsButton = nullptr;
    bool m_bLoginPending = false;
    LoginIntent m_loginIntent = LoginIntent::None;
};
