// What the player is given: the gauge's rewards, the gold of a won match, rewarded videos and purchases.
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "app/records/VarList.h"
#include "foundation/ProgressTimerProc.h"
#include "game/StageSolver.h"
#include "play/Dialogs.h"
#include "play/widgets/ResultPanels.h"

#include <algorithm>

namespace {

constexpr int fullGauge = 100;
/// Where the two rewards of a gauge are paid.
constexpr std::array<int, 2> rewardMarks{50, fullGauge};
constexpr int rewardTableSize = 16;
/// A clear adds 8 points at most, so more than this can only come from a damaged record.
constexpr int mostPoints = 8 * fullGauge;
constexpr float secondsPerPass = 1;

/// The entries of the reward table whose marks lie beyond `from`, up to and including `to`.
std::vector<int> rewardsBetween(int from, int to, int cursor) {
    std::vector<int> rewards;
    for (const int mark : rewardMarks) {
        if (from < mark && mark <= to)
            rewards.push_back(cursor);
        ++cursor;
    }
    return rewards;
}

int goldOfReward(int reward) {
    const VarList& vars = *VarList::getInstance();
    return vars.getRewardItemKind(reward) == VarList::REWARD_GOLD ? vars.getRewardItemCnt(reward) : 0;
}

void creditReward(int reward) {
    const VarList& vars = *VarList::getInstance();
    const int count = vars.getRewardItemCnt(reward);
    switch (vars.getRewardItemKind(reward)) {
    case VarList::REWARD_GOLD: saveData().addGold(count); break;
    case VarList::REWARD_UNDO: saveData().addAppDataInt(slot::undoItems, count); break;
    case VarList::REWARD_LONG_GUIDE: saveData().addAppDataInt(slot::longGuideItems, count); break;
    default: break;
    }
}

} // namespace

// The gauge. The record is settled and saved before anything moves, so the player may cut the animation short
// at any moment and neither lose a reward nor get it twice.

void PlayScene::resetGauge() {
    m_gaugeStart = saveData().getAppDataInt(slot::gaugePoints);
    m_gaugePasses.clear();
    m_gaugeGold = 0;
}

void PlayScene::checkRewardPoints() {
    SaveData& record = saveData();
    int points = std::clamp(record.getAppDataInt(slot::gaugePoints), 0, mostPoints);
    int cursor = std::clamp(record.getAppDataInt(slot::rewardCursor), 0, rewardTableSize - 1);
    int from = std::clamp(m_gaugeStart, 0, std::min(points, fullGauge - 1));
    changeRewardItem();
    m_results->gauge.setFill(static_cast<float>(from) / fullGauge);
    if (from == points)
        return;

    while (from < points) {
        const GaugePass& pass =
            m_gaugePasses.emplace_back(GaugePass{from, std::min(points, fullGauge), cursor});
        for (const int reward : rewardsBetween(pass.from, pass.to, pass.cursor)) {
            creditReward(reward);
            m_gaugeGold += goldOfReward(reward);
        }
        if (points < fullGauge)
            break;
        from = 0;
        points -= fullGauge;
        cursor = (cursor + static_cast<int>(rewardMarks.size())) % rewardTableSize;
    }
    m_gaugeStart = points;
    record.setAppDataInt(slot::gaugePoints, points);
    record.setAppDataInt(slot::rewardCursor, cursor);
    appManager().saveSaveData();
    startGaugePass();
}

void PlayScene::startGaugePass() {
    changeRewardItem();
    if (m_gaugePasses.empty())
        return;
    const GaugePass& pass = m_gaugePasses.front();
    m_progressTimer->addProgressTimer(secondsPerPass, pass.from, pass.to, nullptr,
                                      {this, &PlayScene::changeStageResultScoreEnd},
                                      {this, &PlayScene::changeResultScoreProc});
}

void PlayScene::changeRewardItem() {
    m_results->gauge.showRewards(m_gaugePasses.empty() ? saveData().getAppDataInt(slot::rewardCursor)
                                                       : m_gaugePasses.front().cursor);
}

void PlayScene::changeResultScoreProc(Node*, long long points) {
    if (m_gaugePasses.empty())
        return;
    GaugePass& pass = m_gaugePasses.front();
    const int shown = std::exchange(pass.from, static_cast<int>(points));
    m_results->gauge.setFill(static_cast<float>(points) / fullGauge);
    for (const int reward : rewardsBetween(shown, pass.from, pass.cursor)) {
        m_gaugeGold -= goldOfReward(reward);
        refreshGoldLabel();
        playSound("SND_GAME_REWARD");
    }
}

void PlayScene::changeStageResultScoreEnd(Node* node, long long points) {
    if (m_gaugePasses.empty())
        return;
    changeResultScoreProc(node, points);
    m_gaugePasses.pop_front();
    startGaugePass();
}

void PlayScene::payMatchWin() {
    saveData().addGold(matchWinGold + m_solver->m_score);
}

// Rewarded videos

// The two video buttons of the fail panel also set the clock of the finished game back to 0.

bool PlayScene::onClick_ContinueRewardContinuePop(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] {
        m_solver->m_stateTime = 0;
        watchVideoFor(RewardPurpose::Continue);
    });
}

bool PlayScene::onClick_ContinueRewardPop(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] {
        m_solver->m_stateTime = 0;
        watchVideoFor(RewardPurpose::Gold);
    });
}

bool PlayScene::onClick_RewardPop(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { watchVideoFor(RewardPurpose::Gold); });
}

void PlayScene::watchVideoFor(RewardPurpose purpose) {
    m_rewardPurpose = purpose;
    onClickReward();
}

void PlayScene::showRewardPop() {
    PopLayer::createOffer(appManager().getMessageText("movie_ads"), {this, &PlayScene::onClickReward})
        ->show(this, dialogPosition);
}

void PlayScene::onClickReward() {
    showRewardVideo();
    onChangeState(false);
}

void PlayScene::onChangeState(bool available) {
    m_results->setVideoAvailable(available);
}

void PlayScene::onReward(int) {
    if (m_rewardPurpose == RewardPurpose::Gold) {
        appManager().creditGold(videoRewardGold);
        refreshUi();
    } else if (m_results->stage.isShowingFail()) {
        // A reward that comes after the player has moved on must not undo a shot of another game.
        continueStage();
    }
}

// Purchases

void PlayScene::purchaseSuccess(int pack) {
    appManager().creditGoldPack("PLAYSCENE", pack);
    refreshGoldLabel();
}

void PlayScene::purchaseBuyTimer(float) {
    if (!appManager().pollPayment("PLAYSCENE"))
        unschedule(&PlayScene::purchaseBuyTimer);
    refreshGoldLabel();
}

void PlayScene::onPurchasedEnd(const std::string&) {
    refreshGoldLabel();
}
