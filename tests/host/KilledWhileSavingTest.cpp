// The built game, killed without warning while it saves: at start-up, on entering the shop, and while the
// player buys item after item. Every next start must find the progress whole, as it was before the kill or
// as it became after it. A test run kills it a few times; CARROM_KILLS sets how many.
#include "engine/graphics/Sprite.h"
#include "support/PlayHarness.h"
#include "support/Process.h"
#include "support/RealTime.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <random>
#include <regex>
#include <thread>

namespace {

using namespace std::chrono_literals;

const std::string program = CARROM_BUILD_DIR "/carrom";

// The window, which shows the design's screen of 720 x 1280, whose y goes up.
constexpr int windowWidth = 504, windowHeight = 896;
constexpr int screenWidth = 800, screenHeight = 1200; ///< The window is centred on it.
constexpr float scale = windowWidth / 720.0f;

constexpr std::int64_t startingGold = 1'000'000;
constexpr char shop[] = "menu/main_bt_shop.webp";
constexpr char itemTab[] = "shop/shop_tab_item1.webp";
constexpr char buy[] = "shop/shop_item_bt.webp";

/// An X server of its own, for xdotool to click into.
class Display {
public:
    Display()
        : m_server({"Xvfb", "-displayfd", "1", "-screen", "0",
                    fmt::format("{}x{}x24", screenWidth, screenHeight), "-nolisten", "tcp"},
                   {}) {
        // The server writes its number on a line of its own once it takes clients, maybe after some warnings.
        const std::regex number(R"((^|\n)(\d+)\n)");
        eventually([&] { return m_server.hasEnded() || std::regex_search(m_server.output(), number); });
        const std::string output = m_server.output();
        if (std::smatch found; std::regex_search(output, found, number))
            m_name = ":" + found[2].str();
    }

    const std::string& name() const { return m_name; }
    bool isUp() { return !m_server.hasEnded() && !m_name.empty(); }
    std::string variable() const { return "DISPLAY=" + m_name; }

    /// A tap that lasts a few frames, as the game's buttons want.
    void click(Vec2 design) {
        const auto [x, y] = inWindow(design);
        Process xdotool({"xdotool", "search", "--onlyvisible", "--name", "carrom", "mousemove", "--window",
                         "%1", std::to_string(x), std::to_string(y), "mousedown", "1", "sleep", "0.05",
                         "mouseup", "1"},
                        {variable()});
        xdotool.finish();
    }

    /// Whether the pixel there is mostly red, as the shop's button is once the menu has come in.
    bool isRed(Vec2 design) {
        const auto [x, y] = inWindow(design);
        Process import({"import", "-window", "root", "-crop",
                        fmt::format("1x1+{}+{}", x + (screenWidth - windowWidth) / 2,
                                    y + (screenHeight - windowHeight) / 2),
                        "-depth", "8", "txt:-"},
                       {variable()});
        import.finish();
        const std::string text = import.output();
        const std::size_t hash = text.rfind('#');
        if (hash == std::string::npos || text.size() < hash + 7)
            return false;
        const auto channel = [&](int i) { return std::stoi(text.substr(hash + 1 + 2 * i, 2), nullptr, 16); };
        return channel(0) > 180 && channel(1) < 120 && channel(2) < 120;
    }

private:
    static std::pair<int, int> inWindow(Vec2 design) {
        return {static_cast<int>(design.x * scale),
                static_cast<int>(static_cast<float>(windowHeight) - design.y * scale)};
    }

    Process m_server;
    std::string m_name;
};

std::time_t now() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

struct Places {
    Vec2 shop, itemTab, buy;
};

/// A player who has taken today's gift and has gold for a long spree. Gives where the buttons are.
Places preparePlayer(const std::string& data) {
    PlayHarness player({.start = Start::FirstScene, .wallTime = now(), .dataDirectory = data});
    player.waitForMenu();
    if (player.isShowing("common/everyday_bg.webp"))
        player.tapPicture("common/bt_ok.webp");
    player.run(1);
    player.skipTutorials();
    saveData().setGold(startingGold);
    appManager().saveSaveData();

    Places places{};
    places.shop = Harness::centreOf(*player.findSprite(shop));
    player.tapPicture(shop);
    player.run(1);
    places.itemTab = Harness::centreOf(*player.findSprite(itemTab));
    player.tapPicture(itemTab);
    player.run(0.5f);
    places.buy = Harness::centreOf(*player.findSprites(buy).at(0));
    return places;
}

struct Progress {
    std::int64_t counter = 0;
    std::int64_t gold = 0;
    int undos = 0;
};

/// As the next start finds it. The purchases trade 100 gold for an item, so the two must always add up to
/// the starting gold and the `baseUndos` items, unless that is not known yet.
Progress nextStart(const std::string& data, std::optional<int> baseUndos = {}) {
    GameHarness next({.wallTime = now(), .dataDirectory = data});
    EXPECT_TRUE(appManager().hasEarlierProgress());
    const Progress found{saveData().getSaveIdx(), saveData().getGold(),
                         saveData().getAppDataInt(slot::undoItems)};
    if (baseUndos) {
        EXPECT_EQ(found.gold + 100 * (found.undos - *baseUndos), startingGold)
            << found.gold << " gold and " << found.undos << " items";
    }
    EXPECT_THAT(next.errors(), testing::IsEmpty());
    return found;
}

TEST(KilledWhileSaving, EveryNextStartHasTheProgressWhole) {
    Display display;
    ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
    const TempDirectory data;
    const Places places = preparePlayer(data.path());
    const int baseUndos = nextStart(data.path()).undos;
    Progress last = nextStart(data.path(), baseUndos);

    const char* kills = std::getenv("CARROM_KILLS");
    const int rounds = kills ? std::atoi(kills) : 3;
    std::mt19937 random(20'260'101);
    int purchases = 0, killedInTheShop = 0;
    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
        // The start saves, and so do entering the shop and each purchase.
        const auto killAt = std::chrono::milliseconds(std::uniform_int_distribution(0, 12000)(random));
        const auto started = std::chrono::steady_clock::now();
        Process game(
            {program, "--data-dir", data.path(), "--size", fmt::format("{}x{}", windowWidth, windowHeight)},
            {display.variable(), "TZ=UTC"});
        const auto since = [&] { return std::chrono::steady_clock::now() - started; };
        enum { AtTheMenu, InTheShop } stage = AtTheMenu;
        while (since() < killAt && !game.hasEnded()) {
            std::this_thread::sleep_for(50ms);
            if (stage == AtTheMenu && display.isRed(places.shop + Vec2{170, 0})) {
                display.click(places.shop);
                std::this_thread::sleep_for(700ms);
                display.click(places.itemTab);
                stage = InTheShop;
            } else if (stage != AtTheMenu) {
                display.click(places.buy);
            }
        }
        ASSERT_FALSE(game.hasEnded()) << game.output();
        game.stop(SIGKILL);
        killedInTheShop += stage == InTheShop ? 1 : 0;

        const Progress found = nextStart(data.path(), baseUndos);
        EXPECT_GE(found.counter, last.counter) << "round " << round;
        EXPECT_GE(found.undos, last.undos) << "round " << round;
        purchases += (found.undos - last.undos) / 3;
        last = found;
    }
    fmt::print("{} kills, {} of them in the shop; {} purchases kept\n", rounds, killedInTheShop, purchases);
}

} // namespace
