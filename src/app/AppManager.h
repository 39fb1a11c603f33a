#pragma once

#include "app/Listeners.h"
#include "app/SceneMakers.h"
#include "app/records/PlayerDataInfo.h"
#include "app/records/SaveData.h"
#include "app/records/SaveInfoData.h"
#include "engine/core/Callback.h"
#include "foundation/AppServices.h"
#include "foundation/qnutils.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Atlas;
class AttachmentLoader;
class LoadingLayer;
class QnLayer;
class QNPauseThread;
class QNStartThread;
class SkeletonAnimation;
class SpriteFrame;
class Texture;
struct HttpResponse;
struct SkeletonData;

/// What outlives every scene: the save records, the clock, sounds, texts, sprite sheets and the line to the
/// host's services. Each group of operations below has its own file in manager/. All of it belongs to the
/// engine thread, except setGameMessage.
class AppManager : public Ref, public QnPlayGameListener, public AppServices {
public:
    // Life and shared state

    static constexpr float frameSeconds = 1.0f / 60;

    /// Made on first use. Null once it has been purged, which happens after the last scene has gone.
    static AppManager* sharedAppManager();
    static void purgeSharedAppManager();
    /// Lets a manager be made, and host messages be queued, again after a purge.
    static void prepareForLaunch();

    AppManager();
    ~AppManager() override;
    bool init();

    Vec2 getUiScale() const override { return {m_scaleX, m_scaleY}; }
    /// The layer that hears when the game goes to the background and returns. Not owned; null clears.
    void setMainLayer(QnLayer* layer);
    QnLayer* getMainLayer() const { return m_mainLayer.get(); }

    /// A layer scaled by both keeps its proportions on the stretched screen. One is 1, the other at most 1.
    float m_scaleX = 1;
    float m_scaleY = 1;
    int m_stageCount = 0;     ///< Stage records: those of the stage file, or more if a save had more.
    int m_stageFileCount = 0; ///< Stages in the stage file.
    int m_stageLoop = 0;      ///< How often the stage loader has wrapped round.

    SceneMakers m_sceneMakers;
    RefPtr<LoadingLayer> m_loadingLayer;
    RefPtr<PlayerDataInfo> m_myInfo;
    RefPtr<PlayerDataInfo> m_oppInfo;

    bool m_bLogoActive = false;
    bool m_bMenuActive = false;
    bool m_bPlayActive = false;
    bool m_bLoginChecked = false; ///< The menu has run checkLogIn since launch.
    bool m_bResearch = false;     ///< The player asked for a new online opponent.
    bool m_pFirstTurn = false;    ///< The local player moves first.

    // Sprite sheets and skeletons

    enum ResourceSet : int { RESOURCES_COMMON = 0, RESOURCES_MENU = 1, RESOURCES_PLAY = 2 };

    /// The common set is there on return; the others load in the background, one sheet after another.
    void loadResource(int set);
    /// Loads any set before returning.
    void loadResourceOnce(int set);
    /// The set last given to loadResource is complete.
    bool checkLoadResourceEnd() const;
    /// Does nothing: sheets stay loaded.
    void unLoadResource(int /*set*/) {}
    /// The known frames among those that `format` ("fx/spark_%d.webp") names for `count` numbers from
    /// `first`.
    std::vector<RefPtr<SpriteFrame>> getAnimation(std::string_view format, int count, int first) const;

    /// An autoreleased node, never null; it is empty when the files cannot be read. Each skeleton file is
    /// read once, with the atlas and scale of its first request.
    SkeletonAnimation* createWithFile(const std::string& json, const std::string& atlas, float scale = 1);
    /// No node made by createWithFile may play or draw after this.
    void cleanupCache();

    // Sound

    void soundLoad();
    void soundUnLoad();
    void soundTimeElapse(float dt);
    /// The effect's handle; 0 when the id is unknown, sound is off or the effect is cooling down.
    int playSoundEffect(std::string_view id) override;
    void stopSoundEffect(int handle);
    /// Stops the music and, if music is on, loops a file of "mfx/".
    void playBackgroundTrack(std::string_view file);
    void stopBackgroundTrack();
    void soundResume();
    void vibrate(std::int64_t ms);

    // Localised texts. A missing one is "".

    bool stringLoad();
    bool stringUnLoad() { return true; }
    std::string getstringDataStr(std::string_view key) const { return getstringData(key); }
    const std::string& getstringData(std::string_view key) const;
    /// Reads one packaged table in place of the loaded ones.
    std::string getstringData(std::string_view file, std::string_view key) const;
    /// The text as a pop-up shows it, with a line break for each "|".
    std::string getMessageText(std::string_view key) const;

    // Downloaded pictures

    void addDownImgFiles(std::string_view name) override;
    /// Deletes every recorded picture, and the record.
    void checkDownImgFiles();
    /// Does nothing.
    void removeDownImgFiles() {}

    // Game-service messages

    /// Queues a host message. Any thread may call it, also before there is a manager.
    static void setGameMessage(std::string text);
    static std::size_t queuedMessageCount();
    /// Delivers the oldest queued message and drops those identical to it.
    void gameMessageTimer(float dt);
    void QnPlayGameMessageEnd(const std::string& json);
    void QnPlayGameMessageEnd_Login(const std::string& retCode);
    void QnPlayGameMessageEnd_Logout(const std::string& retCode);
    void QnPlayGameMessageEnd_Error(const std::string& rmsg);
    void QnPlayGameMessageEnd_Onmessage(const std::string& rmsg);
    void QnPlayGameMessageEnd_Setdata(const std::string& rmsg);

    using ListenerList = std::vector<QnPlayGameListener*>;

    /// Not owned. Listeners hear in the order added, after the manager, and may come and go meanwhile.
    void addQnPlayGameListener(QnPlayGameListener* listener);
    /// Removes every occurrence.
    void removeQnPlayGameListener(QnPlayGameListener* listener);
    void setQnPlayGameListener(ListenerList listeners);
    const ListenerList& getQnPlayGameListener() const { return m_listeners; }

    void onLoginSuccess() override;
    void onLoginInvited() override;
    void onInvited() override;
    void onMessage(const std::string& rmsg) override;
    void onSetData(const std::string& rmsg) override;

    /// Sends the opponent this player's wins, losses and country.
    void sendMyWinLose();
    void sendGetOppDataAck();

    bool m_bMessagePaused = false; ///< Messages wait in the queue.
    bool m_bSignedIn = false;
    bool m_bLoginInvited = false; ///< A "gcminviteed" invitation waits for a scene to answer it.
    bool m_bInvited = false;      ///< So does a "googleinviteed" one.

    // Save files

    /// Both loads give false for a missing or empty file. A damaged one is set aside and gives false too.
    bool loadSaveDataInfo();
    bool loadSaveData();
    /// A user's progress text, or "".
    std::string loadSaveDataIndex(int index) const;
    /// Raises the save counter and writes the progress file. A failure is logged.
    void saveSaveData();
    void saveSaveDataInfo();
    /// Raises the save counter and hands the progress to the host's cloud save.
    void syncSavedGameData();
    /// saveSaveData, then syncSavedGameData.
    void saveAndSync();
    /// Turns the progress into a new player's. Writes no file.
    void initSaveData();
    /// Takes the user's name and the cloud copy that the host found at sign-in.
    void checkSaveFileIdName(const std::string& name, const std::string& json);
    /// This launch found progress from an earlier one.
    bool hasEarlierProgress() const { return m_bEarlierProgress; }

    /// The scramble of the save files, which is its own inverse.
    static void encBytes(std::string& bytes);
    static void decBytes(std::string& bytes) { encBytes(bytes); }

    /// Never null, and the same objects for the whole run.
    const std::unique_ptr<SaveData> m_saveData;
    const std::unique_ptr<SaveInfoData> m_saveInfoData;
    std::string m_userName;
    int m_userIndex = 0;

    // Hexadecimal text

    /// Two lower-case digits a byte.
    static std::string hexStr2(std::span<const std::uint8_t> bytes);
    /// Lenient: a foreign character counts as the digit -1, and an odd last one is ignored.
    static std::vector<std::uint8_t> decodeHexString(std::string_view text);
    /// Strict: nothing for an odd length or a foreign character.
    static std::optional<std::vector<std::uint8_t>> datahex(std::string_view text);

    // Gold, purchases and rewarded videos

    /// Adds gold (a negative amount counts as 0), saves and sends the cloud copy.
    void creditGold(std::int64_t amount);
    /// Reports the sale of a pack on `screen` ("SHOP") and credits its gold. An unknown pack does nothing.
    void creditGoldPack(const std::string& screen, int pack);
    /// One step of a scene's payment poll: confirms the host's next finished purchase and credits it if it
    /// is still owed. False once a purchase has been seen and no other waits: the poll should stop.
    [[nodiscard]] bool pollPayment(const std::string& screen);
    void onPurchasedEnd(const std::string& json);
    /// Not owned; null clears.
    void setPurchasedListener(PurchasedListener* listener) { m_purchasedListener = listener; }
    PurchasedListener* getPurchasedListener() const { return m_purchasedListener; }

    void requestItemPriceData();
    /// A JSON object of price texts by product id.
    void setItemPriceData(const std::string& json);
    /// Price texts in pack order, separated by "|".
    void setItemPriceDataIos(const std::string& text);

    void onChangeState(bool available);
    void onReward(int amount);

    bool m_bItemPriceSet = false;
    RewardListener* m_rewardListener = nullptr; ///< Not owned.
    int m_pendingReward = 0;                    ///< What arrived while there was no listener.

    // The reward server. A request that fails credits nothing and calls nobody back.

    using ResponseHandler = Callback<void(const HttpResponse&)>;

    /// Posts a form-encoded body.
    void conSvrData(std::string url, std::string body, ResponseHandler handler, void* userData);
    void conSvr(std::string url, std::string body, ResponseHandler handler);

    /// Collects the gold that the server has set aside for this device; `onEnd` reads m_doorReward.
    void connectDoor(Callback<void()> onEnd);
    void connectDoorEnd(const HttpResponse& response);
    void setQNDoorEndCallback(Callback<void()> onEnd) { m_doorCallback = std::move(onEnd); }
    /// Redeems m_couponCode; `onEnd` reads m_couponError and m_couponKind.
    void connectCoupon(Callback<void()> onEnd);
    void connectCouponEnd(const HttpResponse& response);
    void setQNCouponEndCallback(Callback<void()> onEnd) { m_couponCallback = std::move(onEnd); }

    /// The value's text, encrypted and in Base64.
    static std::string makeJsonData(const Json::Value& value);
    /// The plain text, or "" when it cannot be decrypted.
    static std::string decriptJsonData(std::string_view text);

    int m_doorReward = 0;
    std::string m_couponCode;
    int m_couponKind = 0;  ///< 0 to 4, or -1 for a kind that this version does not know.
    int m_couponError = 0; ///< 0 when the coupon was accepted.

    // The clock and the calendar

    void tick(float dt);
    void setSvrTimeMs(int seconds);
    void refreshTime();
    _timeData getTime();
    void setLoginTime(std::int64_t ms) { m_saveData->setLoginTime(ms); }
    std::int64_t getLoginTime() const { return m_saveData->getLoginTime(); }
    /// True on a new login day. A clock that was set back costs the attendance marks and the day gift.
    bool checkLogIn();
    /// Moves the day change to the midnight after `today`, which makes the day gift available.
    void changeDay(const _timeData& today);
    /// Marks the day gift as taken.
    void getDayGift() { m_saveData->setDayGetend(true); }
    /// The date of `a` is before that of `b`.
    static bool checkLogOnTimeOldDay(const _timeData& a, const _timeData& b);
    /// The date of `a` is after that of `b`.
    static bool checkLogOnTimeDiffDay(const _timeData& a, const _timeData& b);
    bool checkItemZeroTime() const;

    /// The play time that earns the time gift.
    static constexpr std::int64_t giftIntervalMs = 10 * 60 * 1000;

    void tickGiftElaspeTime(float dt);
    void addGiftElaspeTime(std::int64_t ms);
    std::int64_t getGiftElaspeTime() const { return m_saveData->getGiftElaspeTime(); }
    void setGiftElaspeTime(std::int64_t ms) { m_saveData->setGiftElaspeTime(ms); }
    /// Saves the play time gathered so far and says whether the time gift is ready.
    bool checkGifttime();
    void resetGiftTime();

    /// Local wall time, counted since 1970 as if it were UTC. It stands still in the background.
    std::int64_t m_clockMs = 0;
    _timeData m_nowTime; ///< As of the last refreshTime.
    std::int64_t m_giftPendingMs = 0;
    bool m_bGiftReady = false;

    // Settings, which stay on this device

    bool getMusicOn() const;
    void setMusicOn(bool on);
    bool getSoundOn() const;
    void setSoundOn(bool on);
    bool getAgree() const;
    void setAgree(bool agreed);
    bool getReviewOk() const;
    void setReviewOk(bool accepted);
    int getReviewPlayCnt() const;
    void setReviewPlayCnt(int count);
    static bool getCloudRest();
    static void setCloudRest(bool reset);
    bool getYoutubeShowOn() const;
    void setYoutubeShowOn(bool on);
    bool getVerIng() const;
    void setVerIng(bool verifying);
    bool getAchivRegistered(int achievement) const;
    void setAchivRegistered(int achievement, bool registered);
    /// Launches, this one included.
    int getPlayCnt() const;
    void setPlayCnt(int count);
    int getFullAdPoint() const;
    void setFullAdPoint(int points);
    std::string getUUID() const;
    void setUUID(const std::string& id);
    bool getStageOpenOn() const;
    void setStageOpenOn(bool on);
    bool getSavedPopEnd() const;
    void setSavedPopEnd(bool ended);
    int getGameSpeed() const;
    void setGameSpeed(int index);

    int getTutorPlayCnt(int tutorial) const;
    void setTutorPlayCnt(int tutorial, int count);
    int getTutorTotalPlayCnt() const { return getTutorPlayCnt(0); }
    bool getTutorLocalEnd(int tutorial) const;
    void setTutorLocalEnd(int tutorial, bool done);
    /// Done on this device or in the progress record; whichever lags is brought up to date.
    bool getTutorEnd(int tutorial);
    void setTutorEnd(int tutorial, bool done, bool save);

    // Worker threads and the agreement poll

    void startPauseThread();
    void stopPauseThread();
    void startNotice();
    void readNotice(float dt);
    /// A timer that starts the agreement scene once the host has called NativeContinueGame.
    void checkAndroidAgree(float dt);

private:
    struct SoundEffect {
        std::string path;
        bool loaded = false;
        float cooldown = 0; ///< Seconds between two plays.
        float wait = 0;     ///< Seconds until it may play again.
    };

    void initScale();
    void initClock();
    void initSaves();
    void initShaders();

    void loadNextTexture();
    void pvrPlistImageAsyncCallback(Texture* texture);

    static void setMessageQueueOpen(bool open);
    void tellListeners(const std::function<void(QnPlayGameListener&)>& tell);

    bool adoptProgressOfUser();
    void copyResultsToMyInfo();

    WeakRef<QnLayer> m_mainLayer;
    bool m_bEarlierProgress = false;

    int m_loadSet = RESOURCES_COMMON;
    int m_loadedCount = 0;
    unsigned m_loadSerial = 0; ///< Tells the textures of this load from late ones of an abandoned load.
    std::vector<std::unique_ptr<Atlas>> m_atlases;
    std::vector<std::unique_ptr<AttachmentLoader>> m_attachmentLoaders;
    std::map<std::string, std::unique_ptr<SkeletonData>> m_skeletonCache;

    std::map<std::string, SoundEffect, std::less<>> m_soundList;
    std::map<std::string, std::string, std::less<>> m_stringTable;

    ListenerList m_listeners;
    std::vector<ListenerList*> m_deliveries; ///< For each delivery under way, who is to hear it.
    PurchasedListener* m_purchasedListener = nullptr;
    Callback<void()> m_doorCallback;
    Callback<void()> m_couponCallback;

    std::unique_ptr<QNPauseThread> m_pauseThread;
    std::unique_ptr<QNStartThread> m_startThread;
};

/// The manager, for code that runs while there is one, as every scene does.
inline AppManager& appManager() {
    return *AppManager::sharedAppManager();
}

/// The live progress record.
inline SaveData& saveData() {
    return *appManager().m_saveData;
}
