#pragma once

#include "app/AppManager.h"
#include "app/ServerAddresses.h"
#include "app/bridge/HostCalls.h"
#include "app/bridge/NativeCallbacks.h"
#include "game/GameSetup.h"
#include "support/FakeHost.h"
#include "support/Harness.h"

/// How far the game is taken before the test goes on.
enum class Start {
    Nothing,    ///< Not launched: script the host or write files, then call `launch`.
    FirstScene, ///< As a player finds it: the logo or the agreement.
    Manager,    ///< An empty scene, with every sprite sheet loaded and the host's record cleared.
    Menu,       ///< As `Manager`, then the main menu.
};

struct GameOptions {
    Start start = Start::Manager;
    Backend backend = Backend::Null;
    Size frameSize = HarnessOptions().frameSize;
    std::time_t wallTime = HarnessOptions().wallTime; ///< Local time is UTC.
    unsigned seed = 1;                                ///< Of qnutils::rand, set after each launch.
    std::string language = "en";
    std::string country = "US";
    ServerAddresses addresses;
    std::string assetDirectory;
    std::string dataDirectory;
};

/// The real GameApplication on a FakeHost. Reach the game's state through `appManager()` and `saveData()`.
class GameHarness : public Harness {
public:
    explicit GameHarness(const GameOptions& options = {});
    ~GameHarness() override;

    /// The same one across restarts.
    FakeHost& host() { return m_host; }

    void launch(Start start = Start::Manager);
    /// Closes the game and launches it again on the same data directory.
    void restart(Start start = Start::Manager);
    void background();
    /// Also resumes the sound, as a host does.
    void foreground();

    // Short cuts, which take one frame. `find<MenuScene>()` or `find<PlayScene>()` gives the scene.

    void openMenu();
    /// `stage` counts from 0. The classic line-up is saveData's slot::classicCursor, and who begins an online
    /// game is AppManager::m_pFirstTurn.
    void openGame(GameMode mode, int stage = 0, bool computerStandsIn = false);
    void skipTutorials();
    /// Keeps the menu from offering the day gift.
    void skipDayGift();

    // From the host. Each steps until the message has been delivered, unless messages are paused.

    /// `deliver("googlelogin", "0")`
    void deliver(const std::string& cmd, const std::string& retCode = "0", const std::string& rmsg = "");
    /// `deliverFromOpponent(makeCommand("mg_rty"))`
    void deliverFromOpponent(const Json::Value& message);
    /// `deliverRoomEvent("setopp", {{"name", "Asha"}})`
    void deliverRoomEvent(const std::string& setdatacom, JsonMembers members = {});
    void signIn() { deliver("googlelogin"); }
    /// Through the purchase callback; for the poll, see FakeHost::queuePayment. For videos, call
    /// NativeVideoSet and NativeVideoReward.
    void finishPurchase(const std::string& productId, const std::string& result = "success");

private:
    FakeHost m_host;
    unsigned m_seed;
};
