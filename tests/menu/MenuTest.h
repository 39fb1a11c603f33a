#pragma once

#include "app/LoadingLayer.h"
#include "foundation/PopLayer.h"
#include "foundation/Widgets.h"
#include "menu/MenuScene.h"
#include "support/Click.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// A launched game whose menu the test opens. Games that the menu starts are empty scenes, and a test fails
/// if anything was logged as an error.
class MenuTest : public testing::Test, public GameHarness {
protected:
    static constexpr std::int64_t startingGold = 300;

    explicit MenuTest(const GameOptions& options = {}) : GameHarness(options) {
        appManager().m_sceneMakers.play = [this] {
            ++m_gamesStarted;
            return Scene::create();
        };
    }

    void TearDown() override { EXPECT_THAT(errors(), IsEmpty()); }

    /// On a day whose gift has been had.
    MenuScene& enterMenu() {
        skipDayGift();
        openMenu();
        return menu();
    }
    MenuScene& menu() { return *find<MenuScene>(); }

    /// Taps a button and waits for what it sets moving.
    void press(std::string_view picture) {
        tapPicture(picture);
        settle();
    }
    void goBack() {
        pressBack();
        settle();
    }
    void settle() { run(0.35f); }
    void openOptions() { press("menu/main_top_bt_option.webp"); }
    void openAccount() { press("menu/main_google.webp"); }
    bool isShowingMessage(std::string_view key) {
        return findLabel(appManager().getMessageText(key)) != nullptr;
    }
    bool isShowingGold(std::int64_t gold) { return findLabel(std::to_string(gold)) != nullptr; }

    /// Waits long enough for a load that has begun.
    int gamesStarted() {
        run(1);
        return m_gamesStarted;
    }

    /// The "cmd" of each game-service request.
    std::vector<std::string> commands() {
        std::vector<std::string> sent;
        for (const JsonValue& request : host().requests())
            sent.push_back(request["cmd"].asString());
        return sent;
    }

    Texts hostCalls() {
        Texts calls;
        for (const FakeHost::Call& call : host().calls())
            calls.push_back(call.describe());
        return calls;
    }

    /// The gold in the progress file.
    std::int64_t savedGold() {
        int stageCount = 0;
        SaveData saved(stageCount);
        saved.setData(appManager().loadSaveDataIndex(appManager().m_userIndex));
        return saved.getGold();
    }

private:
    int m_gamesStarted = 0;
};
