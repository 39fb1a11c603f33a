// Every way in which the menu adds gold.
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/ServerAddresses.h"
#include "app/bridge/HostCalls.h"
#include "app/records/VarList.h"
#include "foundation/PopLayer.h"
#include "menu/MenuWidgets.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace {

constexpr float giftMessageHeight = 0.6f;

// Counts one more day and marks its place in the cycle, which is the old count's remainder. If the
// cycle had seven days, counts 0 to 6 would fill places 0 to 6, and count 7 would land on place 0
// again and wipe the old marks first.
void markAttendance() {
    SaveInfoData& info = *appManager().m_saveInfoData;
    // A negative count would give a negative remainder, and so a slot in front of the first day.
    const int days = std::max(0, info.getAppDataInt(infoslot::attendanceDays));
    const int dayOfCycle = days % attendanceCycleDays;
    if (dayOfCycle == 0)
        info.clearAttendance();
    info.setAppDataInt(infoslot::attendanceDays, days + 1);
    info.setAppDataInt(infoslot::attended(dayOfCycle), 1);
    appManager().saveSaveData();
    appManager().saveSaveDataInfo();
}

// Saves at once, so that gold just given is not lost if the game closes soon after.
void addGoldAndSave(std::int64_t gold) {
    saveData().addGold(gold);
    appManager().saveSaveData();
}

} // namespace

// The daily gift

void MenuScene::checkNewDay() {
    AppManager& app = appManager();
    // The flag sits in the manager and not in the scene, so a menu that is built again does not
    // count the same day twice. The gift is only noted as pending here and paid in
    // closeDaygiftPop.
    if (!app.m_bLoginChecked && app.checkLogIn()) {
        markAttendance();
        m_bDayGiftPending = true;
    }
    app.m_bLoginChecked = true;
}

void MenuScene::createDayGiftPop() {
    Node* card = addSprite(m_dayGiftLayer, "common/everyday_bg.webp", screenCentre);
    m_dayGiftButton = addButton(card, "common/bt_ok.webp", {card->getContentSize().width / 2, 82},
                                {this, &MenuScene::onClick_PopDayGiftGet});
    m_dayGiftButton->setDisabledImageAutoCreate();
    m_dayGiftButton->runAction(pulseForever(1.03f));
    m_bDayGiftPopBuilt = true;
}

void MenuScene::closeDaygiftPop() {
    addGoldAndSave(VarList::getInstance()->getTimeGift_ItemCount(0));
    refresh_ui();
    hidePop();
    // The button exists only once the pop-up has been built. Disabling it keeps a second tap from
    // collecting the gift again.
    if (m_bDayGiftPopBuilt)
        m_dayGiftButton->setEnabled(false);
}

bool MenuScene::onClick_PopDayGiftGet(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { closeDaygiftPop(); });
}

bool MenuScene::onClick_PopClose(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] {
        // Has to be read before hidePop, after which the layer no longer counts as showing.
        // Closing the daily gift still pays it, and then the next pop-up gets its turn.
        const bool giftShowing = isPopShowing(m_dayGiftLayer);
        hidePop();
        if (giftShowing) {
            closeDaygiftPop();
            checkPopUpProcess();
        }
    });
}

void MenuScene::OnClick_daygift_get_fullad_timer(float) {
    // A scheduled method repeats, so it removes itself to run just once.
    unschedule(&MenuScene::OnClick_daygift_get_fullad_timer);
    hidePop();
}

// Gifts from outside

void MenuScene::showGiftPop(PopLayer* box) {
    m_bGiftPopOpen = true;
    setMapScrolling(false);
    box->setMessagePositionY(giftMessageHeight);
    box->show(this, noticePosition);
}

void MenuScene::receivedNotiGift() {
    const int gold = saveData().getNotiGiftCnt(0);
    const std::string message =
        gold > 0 ? fmt::format("{} Gold!! \n {}", gold, appManager().getMessageText("giftreceived")) : "";
    PopLayer* box = PopLayer::createNotice(message, {this, &MenuScene::popClose});
    Node* heading = addSprite(box->getPanel(), "common/blank.webp", {204, 362}, 11);
    addBitmapLabel(heading, textFont, "Gift ", {158, 37})->setScale(0.8125f);

    if (gold != 0) {
        // Cleared before the gold is added, so that one save covers both and the gift cannot be
        // paid again from an old count.
        saveData().setNotiGiftCnt(0, 0);
        addGoldAndSave(gold);
    }
    showGiftPop(box);
}

bool MenuScene::onClick_uuid(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::optionPanel, event, inside, [this] {
        // Reset first, so that an answer without a reward does not show the amount of an earlier
        // one.
        appManager().m_doorReward = 0;
        // A failed request calls nobody back, so without a server the button would never answer.
        if (ServerAddresses::get().rewardHost.empty())
            receivedGift();
        else
            appManager().connectDoor({this, &MenuScene::receivedGift});
    });
}

void MenuScene::receivedGift() {
    closePanel(m_option);
    // The amount is only shown in this box. This method does not add it to the player's gold.
    const int gold = appManager().m_doorReward;
    PopLayer* box = PopLayer::createNotice(gold == 0 ? appManager().getMessageText("reward_no") : "",
                                           {this, &MenuScene::popClose});
    if (gold != 0) {
        addSprite(box->getPanel(), "common/icon_gold.webp", {260, 248}, 12);
        addBitmapLabel(box->getPanel(), "fonts/num1.fnt", std::to_string(gold), {350, 248}, anchors::left,
                       12);
    }
    showGiftPop(box);
}

// Rewarded videos

bool MenuScene::onClick_RewardPop(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::rewardVideo, event, inside, [this] { onClickReward(); });
}

void MenuScene::showRewardPop() {
    PopLayer::createOffer("Watch ad and get reward!", {this, &MenuScene::onClickReward})
        ->show(this, noticePosition);
}

void MenuScene::onClickReward() {
    showRewardVideo();
    // Switched off straight after the request, so that one video cannot be asked for twice. A call
    // with true makes the button usable again.
    onChangeState(false);
}

void MenuScene::onChangeState(bool available) {
    m_rewardButton->setEnabled(available);
}

void MenuScene::onReward(int) {
    appManager().creditGold(videoRewardGold);
    refresh_ui();
}

// The exchange reads the amount and leaves 0 behind in one step, so a second call finds nothing to
// add.
void MenuScene::collectPendingReward() {
    if (appManager().m_pendingReward > 0)
        addGoldAndSave(std::exchange(appManager().m_pendingReward, 0));
}

// Gold packs

/// A purchase may have finished while the game was not running, or after the shop was closed.
void MenuScene::collectWaitingPurchases() {
    // An id of 0 means that no payment is waiting, and then no polling starts.
    if (getPayment().id == 0)
        return;
    // Scheduled before the direct call, because that call may find the work finished and
    // unschedule the timer. In the opposite order the timer would be started after it was stopped.
    schedule(&MenuScene::purchaseBuyTimer, paymentPollInterval);
    purchaseBuyTimer(0);
}

void MenuScene::purchaseBuyTimer(float) {
    // A false result ends the polling. The gold label is refreshed either way.
    if (!appManager().pollPayment(screenName))
        unschedule(&MenuScene::purchaseBuyTimer);
    refresh_ui();
}

void MenuScene::purchaseSuccess(int pack) {
    appManager().creditGoldPack(screenName, pack);
    refresh_ui();
}

void MenuScene::onPurchasedEnd(const std::string&) {
    refresh_ui();
}
