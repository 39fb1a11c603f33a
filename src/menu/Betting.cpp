// The choice of a stake for an online match. No button opens it, and the stake is never charged.
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/records/VarList.h"
#include "menu/MenuWidgets.h"

#include <fmt/core.h>

namespace {

constexpr const char* levelNames[] = {"amateur", "rookie", "expert", "master", "champion"};
// Added to the level to form a button's tag and taken off again in OnClick_multiList, so tag 42
// means level 2.
constexpr int firstLevelTag = 40;

} // namespace

void MenuScene::buildBetting() {
    const auto [board, list, start] = addSetupBoard(m_bettingLayer, "common/popup_betting_bg.webp",
                                                    {this, &MenuScene::OnClick_multiStartClose},
                                                    {this, &MenuScene::OnClick_multiStartStart});
    start->setDisabledImageAutoCreate();
    m_bettingGoldLabel = addGoldCounter(board, {487, 1075});

    // The button array sets the number of rows, and levelNames needs a name for each. Rows go
    // downwards in steps of 158, which puts level 2 at 720 - 316 = 404.
    for (int level = 0; level < std::ssize(m_bettingButtons); ++level) {
        const std::string name = fmt::format("menu/popup_betting_{}", levelNames[level]);
        TouchSprite* button = addTaggedButton(list, name + ".webp", Vec2(338, 720 - 158 * level),
                                              firstLevelTag + level, {this, &MenuScene::OnClick_multiList});
        button->setDisabledImage(Sprite::createWithSpriteFrameName(name + "_off.webp"));
        addAmountLabel(button, {504, 50})
            ->setString(std::to_string(VarList::getInstance()->getMultiMatchPrice(level)));
        m_bettingButtons[level] = button;
    }
    // Needs the buttons to exist, since it borrows the first one's position. The call after it
    // moves the light to the saved level.
    m_bettingLight = addSprite(list, "menu/popup_batting_light.webp", m_bettingButtons[0]->getPosition());
    changeMultiCursor();
}

void MenuScene::changeMultiCursor() {
    const int level = saveData().getAppDataInt(slot::stakeCursor);
    // A saved level without a button leaves the light where it was, which is the first row just
    // after building.
    if (level >= 0 && level < std::ssize(m_bettingButtons))
        m_bettingLight->setPosition(m_bettingButtons[level]->getPosition());
}

bool MenuScene::OnClick_multiList(Ref*, Touch*, tagCLICK_EVENT_ID event, int tag, bool inside) {
    return onTap(event, inside, [&] {
        // The save is the only place where the choice is kept. The light and the start button both
        // read it from there, so it must be written before the light is moved.
        saveData().setAppDataInt(slot::stakeCursor, tag - firstLevelTag);
        changeMultiCursor();
        appManager().saveSaveData();
    });
}

bool MenuScene::OnClick_multiStartStart(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] {
        const int level = saveData().getAppDataInt(slot::stakeCursor);
        // Gold equal to the price is enough. With less, the tap does nothing and the board stays
        // open.
        if (saveData().getGold() >= VarList::getInstance()->getMultiMatchPrice(level))
            showMultiSearch();
    });
}

bool MenuScene::OnClick_multiStartClose(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, click_sound::cancel, [this] { hideMultiStart(); });
}
