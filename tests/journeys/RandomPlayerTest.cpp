// A player who presses anything, anywhere, in any order: taps, drags, the back key, trips to the background,
// days that pass, and whatever the host and an opponent may say, sound or not. From every screen the main
// menu must stay within reach, and nothing the game asks for may be missing.
//
// A test run plays a short spell of each seed. CARROM_PLAY_MINUTES sets the game time of each, and
// CARROM_PLAY_SEEDS the number of seeds: for a long run, `CARROM_PLAY_MINUTES=60 journeys_tests
// --gtest_filter='*RandomPlayer*'`.
#include "app/bridge/NativeCallbacks.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/PictureButton.h"
#include "foundation/TouchSprite.h"
#include "menu/MenuScene.h"
#include "support/PlayHarness.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <set>

namespace {

constexpr std::time_t hour = 60 * 60;
constexpr Size screen{720, 1280};

/// What the engine logs when a file that the game asks for is not there, or cannot be used.
constexpr std::string_view missingResource[] = {
    "Missing picture",  "Missing sprite frame",  " is missing",
    "cannot be read",   "Cannot load the sound", "Cannot read the skeleton",
    "has no animation", "Damaged sheet",         "Damaged picture",
    "Damaged font",
};

/// The buttons that lead back towards the menu, in the order a player would try them.
constexpr const char* wayBack[] = {
    button::menu,
    button::pauseGiveUp,
    button::close,
    "common/bt_ok.webp",
};

double fromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

std::string describe(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? std::string(sprite->getPictureName()) : std::string();
}

/// Each seed plays in a place of its own, so that the screens that only some places see are played too.
GameOptions placeOf(unsigned seed) {
    constexpr std::pair<const char*, const char*> places[] = {
        {"en", "US"}, {"ko", "KR"}, {"de", "DE"}, {"hi", "IN"}};
    const auto& [language, country] = places[seed % std::size(places)];
    return {.start = Start::FirstScene, .seed = seed, .language = language, .country = country};
}

class RandomPlayer : public testing::TestWithParam<unsigned>, public PlayHarness {
protected:
    RandomPlayer() : PlayHarness(placeOf(GetParam())), m_random(GetParam()) {}

    void play(double seconds);

    // The player's moves

    void act();
    void tapAnywhere();
    void tapSomeButton();
    void dragAnywhere();
    void leaveAndReturn();
    void letDaysPass();
    void hearFromHost();
    void hearFromOpponent();
    void meetOpponent();

    /// Fails the test when the main menu cannot be reached in a minute.
    void returnToMenu();
    bool atMainMenu();
    /// Ticks what the agreement asks for, and agrees. False when it is not showing.
    bool agree();
    void restartIfClosed();

    /// Each step of game time ends here: no missing resource, and note what showed.
    void look();
    std::string whatShows();

    int number(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    float between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(m_random);
    }
    Vec2 anyPoint() { return {between(0, screen.width), between(0, screen.height)}; }
    std::string anyHex(int digits);
    void note(std::string move);

    std::mt19937 m_random;
    std::deque<std::string> m_lastMoves;
    std::set<std::string> m_screens; ///< As the host was told.
    std::set<std::string> m_scenes;  ///< By the type of their main layer.
    std::map<std::string, int> m_errors;
    double m_daysPassed = 0; ///< Seconds that the clock jumped, which are not play.
    int m_moves = 0;
    int m_restarts = 0;
    int m_returns = 0;
};

void RandomPlayer::play(double seconds) {
    const std::time_t start = wallTime();
    const double menuEvery = 120;
    double played = 0, lastReturn = 0;
    auto clock = [&] { return static_cast<double>(wallTime() - start) - m_daysPassed; };
    while ((played = clock()) < seconds && !HasFatalFailure()) {
        act();
        restartIfClosed();
        if (played - lastReturn >= menuEvery) {
            returnToMenu();
            lastReturn = played;
        }
    }
    returnToMenu();

    std::string errors;
    for (const auto& [line, count] : m_errors)
        errors += fmt::format("\n  {} x {}", count, line);
    fmt::print("{:.0f} s of play in {} moves, {} restarts, {} returns to the menu\nscreens:", played, m_moves,
               m_restarts, m_returns);
    for (const std::string& name : m_screens)
        fmt::print(" {}", name);
    fmt::print("\nscenes:");
    for (const std::string& name : m_scenes)
        fmt::print(" {}", name);
    fmt::print("\nerrors logged:{}\n", errors.empty() ? " none" : errors);
}

void RandomPlayer::act() {
    const int roll = number(100);
    if (roll < 30)
        tapSomeButton();
    else if (roll < 50)
        tapAnywhere();
    else if (roll < 62)
        dragAnywhere();
    else if (roll < 70) {
        note("back");
        pressBack();
    } else if (roll < 73)
        leaveAndReturn();
    else if (roll < 75)
        letDaysPass();
    else if (roll < 82)
        hearFromHost();
    else if (roll < 88)
        hearFromOpponent();
    else if (roll < 89)
        meetOpponent();
    const float wait = roll < 97 ? between(0, 1) : between(1, 15);
    run(wait);
    look();
}

void RandomPlayer::tapAnywhere() {
    const Vec2 point = anyPoint();
    note(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
    tap(point);
}

void RandomPlayer::tapSomeButton() {
    std::vector<Node*> buttons;
    for (Node* node : showingNodes()) {
        const Vec2 centre = centreOf(*node);
        if ((dynamic_cast<TouchSprite*>(node) || dynamic_cast<PictureButton*>(node)) &&
            Rect{0, 0, screen.width, screen.height}.contains(centre))
            buttons.push_back(node);
    }
    if (buttons.empty())
        return tapAnywhere();
    Node* chosen = buttons[static_cast<std::size_t>(number(static_cast<int>(buttons.size())))];
    const std::string name = describe(*chosen);
    const Vec2 centre = centreOf(*chosen);
    note(fmt::format("tap button {} at {:.0f},{:.0f}", name, centre.x, centre.y));
    tap(centre);
}

void RandomPlayer::dragAnywhere() {
    const Vec2 from = anyPoint(), to = anyPoint();
    const int steps = 1 + number(20);
    note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    drag(from, to, steps);
}

void RandomPlayer::leaveAndReturn() {
    const float away = between(0, 30);
    note(fmt::format("background for {:.1f} s", away));
    background();
    run(away);
    foreground();
}

void RandomPlayer::letDaysPass() {
    const std::time_t later = hour * (1 + number(80));
    note(fmt::format("{} hours pass", later / hour));
    setWallTime(wallTime() + later);
    m_daysPassed += static_cast<double>(later);
}

void RandomPlayer::hearFromHost() {
    using Message = std::function<void()>;
    const Message messages[] = {
        [this] { signIn(); },
        [this] { deliver("googlelogin", "1"); },
        [this] { deliver("googlelogout"); },
        [this] { deliver("googlelogout", "50001"); },
        [this] { deliver("onerror", "1", "no network"); },
        [this] { deliver("gcminviteed"); },
        [this] { deliver("googleinviteed"); },
        [this] { deliverRoomEvent("createroom"); },
        [this] { deliverRoomEvent("oppin"); },
        [this] {
            deliverRoomEvent("setopp", {{"name", "Asha"}});
        },
        [this] { deliverRoomEvent("disconroom"); },
        [this] { deliverRoomEvent("oppout"); },
        [this] { deliverRoomEvent("myoutend"); },
        [this] {
            deliverRoomEvent("setmy", {{"name", "Ravi"}, {"id", "r1"}, {"realname", "Ravi K"}});
        },
        [this] {
            deliverRoomEvent("setitemprice", {{"value", R"({"carrom_gold_3000":"$1"})"}});
        },
        [this] {
            deliverRoomEvent("setitemprice", {{"value", "[1,"}});
        },
        [this] {
            deliverRoomEvent("checksavedata", {{"loginname", "Ravi"},
                                               {"value", fmt::format(R"({{"saveidx":{}}})", number(1000))}});
        },
        [this] { finishPurchase("carrom_gold_3000"); },
        [this] { finishPurchase("carrom_gold_5000", "fail"); },
        [this] { finishPurchase("no_such_pack"); },
        [] { NativeonPurchasedEnd("{\"result\":"); },
        [this] { NativeVideoSet(number(2) == 0); },
        [this] { NativeVideoReward(number(3) == 0 ? -5 : number(200)); },
        [] { NativeSetSoundMuteOn(); },
        [] { NativeSetSoundMuteOff(); },
        [] { NativeSetPause(); },
        [this] { NativeContinueGame(number(2) == 0); },
        [this] { NativeCountryCode(number(400)); },
        [this] { NativeSetCloudReset(number(2) == 0); },
        [] { NativeGoEnd(); },
        // Malformed ones, which must change nothing.
        [this] { NativeQnPlayGameMessageEnd(""); },
        [this] { NativeQnPlayGameMessageEnd("{\"cmd\":"); },
        [this] { NativeQnPlayGameMessageEnd("[\"googlelogin\",0]"); },
        [this] { NativeQnPlayGameMessageEnd(R"({"cmd":7,"ret_code":[],"rmsg":{}})"); },
        [this] { NativeQnPlayGameMessageEnd(R"({"cmd":"onsetdata","rmsg":"{\"setdatacom\":5}"})"); },
        [this] { NativeQnPlayGameMessageEnd(R"({"cmd":"onmessage","ret_code":"0","rmsg":"not json"})"); },
        [this] { NativeQnPlayGameMessageEnd(std::string(1 << 16, '{')); },
        [this] { NativeQnPlayGameMessageEnd(anyHex(40)); },
    };
    const auto choice = static_cast<std::size_t>(number(std::size(messages)));
    note(fmt::format("host message {}", choice));
    messages[choice]();
    stepFrames(2);
}

std::string RandomPlayer::anyHex(int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i)
        text += "0123456789abcdef"[number(16)];
    return text;
}

void RandomPlayer::hearFromOpponent() {
    const char* commands[] = {"ping",     "pingack", "sendsavedata", "sendsavedata_a", "mg_int",
                              "mg_int_a", "mg_trnd", "mg_trnd_a",    "mg_tmovr",       "mg_pas",
                              "mg_res",   "mg_gvup", "mg_rty",       "mg_end_w",       "mg_end"};
    const char* command = commands[number(std::size(commands))];
    Json::Value message = makeCommand(command, {{"win", number(50)},
                                                {"lose", number(50) - 5},
                                                {"ver", number(3)},
                                                {"country", number(2) ? "IN" : "??"},
                                                {"result", number(5) - 1},
                                                {"ti", number(30)},
                                                {"ki", number(3)},
                                                {"cd", number(5)}});
    if (number(2))
        message["controldataString"] = anyHex(number(4) ? 42 : number(60));
    if (number(2))
        message["balldataString"] = anyHex(number(4) ? 344 : number(400));
    note(fmt::format("opponent says {}", command));
    deliverFromOpponent(message);
}

/// What the room and a real opponent say while the player searches, so that real matches are played too.
void RandomPlayer::meetOpponent() {
    note("an opponent is found");
    deliverRoomEvent("createroom");
    deliverRoomEvent("setopp", {{"name", "Asha"}});
    deliverFromOpponent(
        makeCommand("sendsavedata", {{"win", 4}, {"lose", 2}, {"ver", 1}, {"country", "IN"}}));
    deliverFromOpponent(makeCommand("sendsavedata_a"));
}

bool RandomPlayer::atMainMenu() {
    return appManager().m_bMenuActive && find<MenuScene>() && !engine().isChangingScene() &&
           isShowing("menu/main_title.webp");
}

bool RandomPlayer::agree() {
    constexpr char ok[] = "agree/OkButton.png";
    if (!isShowing(ok))
        return false;
    const std::vector<Sprite*> marks = findSprites("agree/Check.png");
    for (const char* row : {"agree/CheckButton_Service.png", "agree/CheckButton_Privacy.png"}) {
        const Sprite* box = findSprite(row);
        const auto marksBox = [&](const Sprite* mark) {
            return std::abs(centreOf(*mark).y - centreOf(*box).y) < 20;
        };
        if (box && std::ranges::none_of(marks, marksBox)) {
            // The box to tick is at the row's left end.
            tap(box->convertToWorldSpace({30, box->getContentSize().height / 2}));
            return true;
        }
    }
    tapPicture(ok);
    return true;
}

void RandomPlayer::restartIfClosed() {
    if (!engine().isQuitting())
        return;
    note("the game closed; it starts again");
    ++m_restarts;
    restart(Start::FirstScene);
}

void RandomPlayer::returnToMenu() {
    note("back to the menu");
    for (int attempt = 0; attempt < 60; ++attempt) {
        restartIfClosed();
        if (atMainMenu()) {
            ++m_returns;
            return;
        }
        // A match waits for a silent opponent until the room says that it is gone, as a host's room does.
        if (attempt == 20 && find<PlayScene>() && GameSetup::hasRealOpponent()) {
            note("the room loses the opponent");
            deliverRoomEvent("disconroom");
        }
        const char* const* way =
            std::ranges::find_if(wayBack, [this](const char* picture) { return isShowing(picture); });
        if (agree())
            ;
        else if (isShowing(button::yes) && !find<MenuScene>())
            tapPicture(button::yes);
        else if (way != std::end(wayBack))
            tapPicture(*way);
        else if (isShowing(button::no))
            tapPicture(button::no);
        else
            pressBack();
        run(1);
        look();
    }
    std::string moves;
    for (const std::string& move : m_lastMoves)
        moves += "\n  " + move;
    ADD_FAILURE() << "the menu is out of reach; showing:" << whatShows() << "\nthe last moves:" << moves;
}

void RandomPlayer::look() {
    for (const std::string& line : takeErrors()) {
        for (const std::string_view sign : missingResource) {
            if (line.find(sign) != std::string::npos)
                ADD_FAILURE() << "missing: " << line << "\nafter "
                              << (m_lastMoves.empty() ? "the start" : m_lastMoves.back());
        }
        ++m_errors[line.substr(0, 80)];
    }
    for (const std::string& name : host().screens())
        m_screens.insert(name);
    if (Scene* scene = engine().getRunningScene(); scene && !scene->getChildren().empty())
        m_scenes.insert(typeid(*scene->getChildren().front()).name());
    host().clear();
}

std::string RandomPlayer::whatShows() {
    std::string text;
    if (Scene* scene = engine().getRunningScene(); scene && !scene->getChildren().empty())
        text += fmt::format(" a {} scene;", typeid(*scene->getChildren().front()).name());
    if (auto* play = find<PlayScene>())
        text += fmt::format(" the game is in state {}, the board in {};",
                            static_cast<int>(play->solver().m_state),
                            static_cast<int>(play->solver().m_engine->getState()));
    for (Node* node : showingNodes()) {
        if (const std::string name = describe(*node); !name.empty())
            text += " " + name;
    }
    for (const std::string& label : labelTexts())
        text += " \"" + label + "\"";
    return text;
}

void RandomPlayer::note(std::string move) {
    ++m_moves;
    m_lastMoves.push_back(std::move(move));
    if (m_lastMoves.size() > 40)
        m_lastMoves.pop_front();
}

TEST_P(RandomPlayer, KeepsTheGameWholeAndTheMenuInReach) {
    play(60 * fromEnvironment("CARROM_PLAY_MINUTES", 5));
}

std::vector<unsigned> seeds() {
    std::vector<unsigned> list;
    for (unsigned seed = 1; seed <= static_cast<unsigned>(fromEnvironment("CARROM_PLAY_SEEDS", 4)); ++seed)
        list.push_back(seed);
    return list;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::ValuesIn(seeds()));

} // namespace
