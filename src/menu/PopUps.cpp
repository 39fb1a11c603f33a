/*
 * Shows the menu's pop-ups and message boxes and decides what follows when one closes. The pop-ups
 * share a container, in which showPop makes visible only the layer that matches its kind.
 * checkPopUpProcess goes through what is pending in a fixed order and stops at the first step that
 * applies; popClose calls it again, so the pop-ups follow one another until only an advertisement
 * is left to show. The quit box swaps advertisements while it is up, and its cancel handler brings
 * the usual one back.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "engine/Engine.h"
#include "foundation/PopLayer.h"
#include "menu/MenuWidgets.h"
#include "services/CrossManager.h"

#include <utility>

namespace {

constexpr char warningSound[] = "POP_WARN";

} // namespace

// The container

void MenuScene::showPop(int kind) {
    // Missing parts are built before anything is made visible, since the lines below use the
    // layers and the button.
    if (kind == PopDayGift) {
        if (!m_bDayGiftPopBuilt)
            createDayGiftPop();
        // The layer is kept between showings, so its button has to be shown and enabled afresh
        // each time.
        m_dayGiftButton->setVisible(true);
        m_dayGiftButton->setEnabled(true);
    } else if (kind == PopMatching && !m_bMultiUiBuilt) {
        createMultiUi();
    }

    m_popContainer->setVisible(true);
    m_dayGiftLayer->setVisible(kind == PopDayGift);
    m_multiUiLayer->setVisible(kind == PopMatching);
    m_classicLayer->setVisible(kind == PopClassic);
    m_bettingLayer->setVisible(kind == PopBetting);
}

void MenuScene::hidePop() {
    m_popContainer->setVisible(false);
}

bool MenuScene::isPopShowing(const Node* popUp) const {
    // Both flags count: hidePop hides only the container and leaves the layer inside it marked
    // visible.
    return m_popContainer->isVisible() && popUp->isVisible();
}

bool MenuScene::onClick_PopBlackBack(Ref*, Touch*, tagCLICK_EVENT_ID, int, bool inside) {
    return isTouchEnabled() && inside;
}

MenuScene::SetupBoard MenuScene::addSetupBoard(Node* parent, std::string_view listFrame,
                                               ClickCallBack onClose, ClickCallBack onStart) {
    Node* board = addSprite(parent, "common/popup_bg.webp", {360, 570});
    addButton(board, "common/bt_close.webp", {652, 1076}, std::move(onClose));
    TouchSprite* start = addButton(board, "menu/popup_bt_gamestart.webp", {348, 95}, std::move(onStart));
    return {board, addSprite(board, listFrame, {348, 587}), start};
}

// The chain

bool MenuScene::checkPopUpProcess() {
    // Reads and clears the flag in one step, so a repeated search is started once and the next
    // call moves on to the steps below.
    if (std::exchange(appManager().m_bResearch, false)) {
        whenSignedIn(LoginIntent::Search);
        return false;
    }
    if (showCrossPromotion())
        return true;
    if (saveData().getNotiGiftCnt(0) > 0) {
        receivedNotiGift();
        return true;
    }
    // Cleared before the pop-up opens, so the next pass through the chain does not show it again.
    if (std::exchange(m_bDayGiftPending, false)) {
        showPop(PopDayGift);
        return true;
    }
    // Nothing was pending. The result is false here, as it is for the search above; true comes
    // only from the three steps that present something.
    CrossManager::getInstance()->setCrossCDNEnable(false);
    showAd(0);
    return false;
}

void MenuScene::popClose() {
    // The chain runs last because it may open the next pop-up at once, and the resets here must
    // not undo what that one sets.
    m_bGiftPopOpen = false;
    refresh_ui();
    setMapScrolling(true);
    checkPopUpProcess();
}

void MenuScene::popCloseAndGoSignIn() {
    popClose();
    OnClick_GooLogin_End();
}

void MenuScene::OnClick_PopEnd_hideMidAd() {
    showBannerOnly();
    checkPopUpProcess();
}

void MenuScene::showBannerOnly() {
    hideMidAd();
    showAd(0);
}

// Message boxes

void MenuScene::showWarning(std::string_view message, std::optional<float> messageHeight) {
    PopLayer* box = PopLayer::createNotice(message);
    // Without a height, the message stays where createNotice put it.
    if (messageHeight)
        box->setMessagePositionY(*messageHeight);
    box->show(this, noticePosition);
    appManager().playSoundEffect(warningSound);
}

void MenuScene::showQuitPop() {
    showMidAd(0);
    hideAd();
    m_bQuitPopOpen = true;
    setMapScrolling(false);

    PopLayer* box = PopLayer::create();
    box->hide_Back_Btn();
    box->setMessage(appManager().getMessageText("quitMessage"));
    box->setMessagePositionY(0.55f);

    // Yes and No stand wider apart than usual, to make room for the third button.
    const float width = box->getPopSize().width;
    constexpr float y = PopLayer::buttonY;
    // In a box 600 wide, Yes stands at 450 + 45 = 495, No at 150 - 45 = 105 and the third button
    // at 300.
    box->addYesBtnFrame(PopLayer::yesFrame, width * 0.75f + 45, y, {this, &MenuScene::OnClick_Quit_End});
    box->addNoBtnFrame(PopLayer::noFrame, width * 0.25f - 45, y, {this, &MenuScene::OnClick_Quit_Cancel});
    addButton(box->getPanel(), "common/bt_moregame.webp", {width / 2, y},
              {this, &MenuScene::onClick_MoreQuit});

    box->show(this, noticePosition);
    appManager().playSoundEffect(warningSound);
    igaworksendsession();
}

// Holds what both answers have in common. Bringing back the usual advertisement is left to the
// cancel handler, as the other answer quits the game.
void MenuScene::endQuitPop() {
    m_bQuitPopOpen = false;
    setMapScrolling(true);
    hideMidAd();
}

void MenuScene::OnClick_Quit_End() {
    endQuitPop();
    Engine::get().quit();
}

void MenuScene::OnClick_Quit_Cancel() {
    endQuitPop();
    showAd(0);
}

// Not through onTap: the button is on the very box that covers the menu.
bool MenuScene::onClick_MoreQuit(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    if (!isOpen(gates::idle) || !inside)
        return false;
    // Earlier events on the button are claimed with true but start nothing, so a tap is reported
    // and acted on at its release.
    if (event == CLICK_EVENT_ENDED) {
        appManager().playSoundEffect(click_sound::normal);
        sendTrackerInfo(screenName, "MAINMENU", "SELECT", "END_CALLSHOP", 1);
        showMoreGames();
    }
    return true;
}
