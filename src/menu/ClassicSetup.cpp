/*
 * Builds the pop-up for a classic game and keeps track of the chosen seat arrangement. The choice
 * lives in the save under slot::classicCursor: a tap on a button writes it there, moves the light
 * to match and saves. The start button then hands over to startGame.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "menu/MenuWidgets.h"

#include <fmt/core.h>

namespace {

/// By seat arrangement. The two-player ones come first, and have the narrow buttons.
constexpr Vec2 choicePositions[] = {{173, 670}, {504, 670}, {338, 424}, {338, 256}, {338, 88}};
// Choices 0 and 1 are for two players, those from 2 on for four. It also serves as the index of
// the first wide button, where the second light starts.
constexpr int firstFourPlayerChoice = 2;
constexpr int firstChoiceTag = 30;

} // namespace

void MenuScene::buildClassicSetup() {
    Node* list = addSetupBoard(m_classicLayer, "common/popup_classic_bg.webp",
                               {this, &MenuScene::OnClick_classicStartClose},
                               {this, &MenuScene::OnClick_classicStartStart})
                     .list;
    // Button 0 shows popup_classic_01.webp and gets tag 30. choicePositions must have a place for
    // each button.
    for (int i = 0; i < std::ssize(m_classicButtons); ++i) {
        m_classicButtons[i] =
            addTaggedButton(list, fmt::format("menu/popup_classic_{:02}.webp", i + 1), choicePositions[i],
                            firstChoiceTag + i, {this, &MenuScene::OnClick_classicList});
    }
    m_classicLight1 = addSprite(list, "menu/popup_classic_light_1.webp", choicePositions[0]);
    m_classicLight2 =
        addSprite(list, "menu/popup_classic_light_2.webp", choicePositions[firstFourPlayerChoice]);
    changeClassicCursor();
}

void MenuScene::changeClassicCursor() {
    const int choice = saveData().getAppDataInt(slot::classicCursor);
    // An unknown choice leaves both lights untouched.
    if (choice < 0 || choice >= std::ssize(m_classicButtons))
        return;
    const bool twoPlayers = choice < firstFourPlayerChoice;
    // Each button width has its own light. Choice 3 hides the first light and puts the second at
    // {338, 256}.
    showOneOf(m_classicLight1, m_classicLight2, twoPlayers);
    (twoPlayers ? m_classicLight1 : m_classicLight2)->setPosition(m_classicButtons[choice]->getPosition());
}

void MenuScene::classicGameStart(int) {
    // Only the mode is passed. The arrangement is already in the save, and the parameter plays no
    // part.
    startGame(GAMEMODE_CLASSIC);
}

bool MenuScene::OnClick_classicList(Ref*, Touch*, tagCLICK_EVENT_ID event, int tag, bool inside) {
    return onTap(event, inside, [&] {
        // Tag 33 is stored as choice 3.
        saveData().setAppDataInt(slot::classicCursor, tag - firstChoiceTag);
        changeClassicCursor();
        appManager().saveSaveData();
    });
}

bool MenuScene::OnClick_classicStartStart(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { classicGameStart(0); });
}

bool MenuScene::OnClick_classicStartClose(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, click_sound::cancel, [this] { hideClassicStart(); });
}
