/*
 * Builds the panels shown when a game ends and fills them from the solver, the engine and the
 * reward table. The nodes are made once, hidden, and reused, so each showing has to overwrite or
 * reset what the last one left. Buttons and star callbacks lead back to the scene, which does the
 * paying and the changes of game; the panels themselves just display. ResultScreen holds the
 * panels of all modes together with the gold display and its own video button.
 */
#include "play/widgets/ResultPanels.h"

#include "app/AppManager.h"
#include "app/records/VarList.h"
#include "game/GameEngine.h"
#include "game/StageSolver.h"
#include "play/PlayScene.h"

#include <algorithm>

namespace {

// In the layer's coordinates, while the heading and the buttons are placed in those of the board.
constexpr Vec2 boardPosition{360, 610};
constexpr Vec2 headingPosition{321, 644};
constexpr const char* menuFrame = "gameui/result_bt_menu.webp";
constexpr const char* retryFrame = "gameui/result_bt_return.webp";
constexpr const char* shareFrame = "gameui/result_share_bt.webp";
constexpr const char* foulFrame = "gameui/result_foul.webp";
constexpr const char* goldVideoFrame = "ext/ad_reward_result_cont.webp";

/// Grey until the host has a video ready.
TouchSprite* addVideoButton(Node* parent, std::string_view frame, Vec2 position, ClickCallBack onClick) {
    TouchSprite* button = addButton(parent, frame, position, std::move(onClick));
    button->setDisabledImageAutoCreate();
    button->setEnabled(false);
    return button;
}

// A winner gets no foul mark, even when its rule flag is set.
bool lostByRule(const _TeamResultData& team) {
    return !team.m_bWin && team.m_bRuleLoss;
}

} // namespace

// A stage

StageResultPanel::StageResultPanel(Node* parent, PlayScene& scene)
    : m_scene(scene), m_stageResultLayer(addGroup(parent, false)),
      m_board(addSprite(m_stageResultLayer, "gameui/result_bg_1.webp", boardPosition)) {
    addButton(m_board, "common/bt_close.webp", {600, 644}, {&scene, &PlayScene::OnClick_playerresult_menu});
    addButton(m_board, retryFrame, {123, 196}, {&scene, &PlayScene::OnClick_playerresult_retry});
    // Both outcomes hang on the board, so it must exist before they are built.
    buildClearLayer();
    buildFailLayer();
}

void StageResultPanel::buildClearLayer() {
    m_clearLayer = addGroup(m_board, false);
    addSprite(m_clearLayer, "gameui/result_text_claer.webp", headingPosition);
    addButton(m_clearLayer, shareFrame, {512, 644}, {&m_scene, &PlayScene::onClick_GoShare});
    m_nextButton = addButton(m_clearLayer, "gameui/result_bt_next.webp", {430, 196},
                             {&m_scene, &PlayScene::OnClick_playerresult_next});

    constexpr std::array<Vec2, 3> starPositions{{{141, 505}, {321, 505}, {501, 505}}};
    // The flat stars come first, so that the animated ones, added later at the same places, are
    // drawn over them.
    for (const Vec2 at : starPositions)
        addSprite(m_clearLayer, "gameui/result_star_2.webp", at);
    std::ranges::transform(starPositions, m_stars.begin(),
                           [this](Vec2 at) { return addBoardSkeleton(m_clearLayer, "", at); });
}

void StageResultPanel::buildFailLayer() {
    m_failLayer = addGroup(m_board, false);
    addSprite(m_failLayer, "gameui/result_fail_bg.webp", {321, 455});
    addSprite(m_failLayer, "gameui/result_text_fail.webp", headingPosition);
    addSprite(m_failLayer, picture::whiteMan, {321, 480})->setScale(2);
    m_pocketedLabel = addBitmapLabel(m_failLayer, "fonts/num5.fnt", "", {321, 408});

    m_continueButton = addButton(m_failLayer, "gameui/result_bt_continue.webp", {430, 196},
                                 {&m_scene, &PlayScene::OnClick_playerresult_continue});
    addSprite(m_continueButton, "gameui/result_next_1.webp", {320, 30});
    m_priceLabel = addBitmapLabel(m_continueButton, "fonts/num10.fnt", "", {255, 72});

    // The two video buttons share one spot, and showFail picks the one to show.
    m_continueVideoButton = addVideoButton(m_failLayer, "ext/button_ad_continue.webp", {321, 75},
                                           {&m_scene, &PlayScene::onClick_ContinueRewardContinuePop});
    m_continueGoldVideoButton = addVideoButton(m_failLayer, goldVideoFrame, {321, 75},
                                               {&m_scene, &PlayScene::onClick_ContinueRewardPop});
}

// The outcome is one of the two layers, and comparing each with it leaves exactly that one
// visible.
void StageResultPanel::show(Node* outcome, Node* mainButton) const {
    m_stageResultLayer->setVisible(true);
    for (Node* layer : {m_clearLayer, m_failLayer})
        layer->setVisible(layer == outcome);
    // The pulse runs forever and the panel is reused. Without the reset, the button of an earlier
    // showing would keep pulsing, and a pulse stopped halfway would leave its button at an odd
    // size as the start of the next.
    for (Node* button : {m_nextButton, m_continueButton}) {
        button->stopAllActions();
        button->setScale(1);
    }
    mainButton->runAction(pulseForever(1.12f));
}

// Plays the earned stars one after another and tells the scene as each lands. The last earned star
// reports through showStarAniEnd and those before it through showStarAniNormal; with no stars,
// neither is called.
void StageResultPanel::showClear(int stars) const {
    constexpr const char* animation = "result_star";
    constexpr float interval = 0.4f;
    constexpr float landingBeforeEnd = 0.5f;

    show(m_clearLayer, m_nextButton);
    for (int index = 0; index < static_cast<int>(m_stars.size()); ++index) {
        SkeletonAnimation* star = m_stars[index];
        // Drops callbacks still waiting from an earlier showing, which would otherwise report
        // stars of a finished game, and the old tracks and pose with them.
        star->stopAllActions();
        star->clearTracks();
        star->setToSetupPose();
        star->setVisible(index < stars);
        if (index >= stars)
            continue;

        const float delay = interval * static_cast<float>(index);
        // With two stars, index 0 gets the normal call and index 1 the end call.
        const auto landed = index + 1 == stars ? &PlayScene::showStarAniEnd : &PlayScene::showStarAniNormal;
        star->addAnimation(0, animation, false, delay);
        // The callback comes half a second before the animation ends. For the third star and an
        // animation of 1 second that is 0.8 + 1 - 0.5 = 1.3 seconds. An animation shorter than
        // half a second would make the first star's delay negative, hence the lower bound of 0.
        star->runAction(act::sequence(
            act::delay(std::max(0.0f, delay + star->getAnimationDuration(animation) - landingBeforeEnd)),
            act::call([&scene = m_scene, landed, star] { (scene.*landed)(star); })));
    }
}

void StageResultPanel::showFail(const StageSolver& solver, int continuePrice) const {
    show(m_failLayer, m_continueButton);
    // White men are the goal of a stage: 3 pocketed of 9 reads "3/9".
    setFraction(m_pocketedLabel, solver.getWhiteHoleInCnt(), solver.m_stageData->m_whiteCnt);
    setNumber(m_priceLabel, continuePrice);
    // The first failure offers a video for going on. Once the stage has been continued, the video
    // in its place pays gold.
    m_continueVideoButton->setVisible(solver.m_continueCnt == 0);
    m_continueGoldVideoButton->setVisible(solver.m_continueCnt != 0);
}

void StageResultPanel::setVideoAvailable(bool available) const {
    // Both are set, including the hidden one, so that whichever showFail picks next is already in
    // the right state.
    m_continueVideoButton->setEnabled(available);
    m_continueGoldVideoButton->setEnabled(available);
}

// An online match

MultiResultPanel::MultiResultPanel(Node* parent, PlayScene& scene)
    : m_multiResultLayer(addGroup(parent, false)) {
    Sprite* board = addSprite(m_multiResultLayer, "gameui/result_bg_1.webp", boardPosition);
    m_heading = addBoardSkeleton(board, "", headingPosition);
    addButton(board, menuFrame, {192, 125}, {&scene, &PlayScene::OnClick_multiresult_menu});
    m_rematchButton =
        addButton(board, retryFrame, {451, 125}, {&scene, &PlayScene::OnClick_multiresult_retry});
    m_rematchButton->setDisabledImageAutoCreate();

    m_plates = {addPlate(board, 0), addPlate(board, 1)};
    addSprite(board, "gameui/result_text_vs.webp", {321, 444});
    addSprite(board, "gameui/result_text_score2.webp", {321, 314});
    m_scoreLabel = addBitmapLabel(board, "fonts/num3.fnt", "", {410, 313});

    Sprite* reward = addSprite(board, "gameui/result_reward.webp", {321, 238});
    m_rewardLabel = addBitmapLabel(reward, "fonts/num3.fnt", "", {310, 36}, anchors::left);
    m_bonusMark = addSprite(reward, "gameui/result_text_bonus.webp", {330, 66});
    const Size mark = m_bonusMark->getContentSize();
    // The label is a child of the mark, placed 2 pixels past its right edge, so hiding the mark
    // hides the bonus too.
    m_bonusLabel =
        addBitmapLabel(m_bonusMark, "fonts/num13.fnt", "", {mark.width + 2, mark.height / 2}, anchors::left);
}

// The flag and the name are read once, while building, so the opponent's data must be there before
// the panel is made. What depends on the team is left to refresh, since a side can play either
// colour.
MultiResultPanel::PlayerPlate MultiResultPanel::addPlate(Node* board, int side) {
    Sprite* plate = addSprite(board, "gameui/result_multi_bg3.webp", {side == 0 ? 174 : 464, 444});
    addPlayerFlag(plate, side, {58, 85});
    addPlayerName(plate, side, 16, {150, 85});
    return {.colourIcon = addMan(plate, {26, 25}),
            .menLabel = addBitmapLabel(plate, "fonts/num4.fnt", "", {70, 25}),
            .queenIcon = addSprite(plate, picture::queen, {194, 25}),
            .foulMark = addSprite(plate, foulFrame, {104, 68})};
}

void MultiResultPanel::show(bool won) const {
    m_multiResultLayer->setVisible(true);
    // One skeleton plays both headings, and the reset keeps parts posed by the other animation
    // from staying on screen.
    m_heading->setToSetupPose();
    m_heading->setAnimation(0, won ? "result_multi_win" : "result_lose", false);
}

void MultiResultPanel::refresh(const StageSolver& solver) const {
    const GameEngine& engine = *solver.m_engine;
    for (const int side : {0, 1}) {
        // Plates are kept by side and records by team. If this device plays black, plate 0 shows
        // the black team's men, queen and foul.
        const int team = teamOfSide(engine, side);
        const PlayerPlate& plate = m_plates[side];
        plate.colourIcon->setTileIndex(team);
        setNumber(plate.menLabel, pocketedMen(engine, team));
        plate.queenIcon->setVisible(engine.m_teams[team].m_bQueenCovered);
        plate.foulMark->setVisible(lostByRule(engine.m_teams[team]));
    }

    // The solver's result and not the team's, which a match that was not played out never gets.
    setNumber(m_scoreLabel, solver.m_score);
    // The same sum that payMatchWin credits, shown in two parts: a win with a score of 30 reads 50
    // and a bonus of 30, for 80 gold in all. After a loss the reward is 0 and the bonus is hidden.
    setNumber(m_rewardLabel, solver.m_bWin ? matchWinGold : 0);
    setNumber(m_bonusLabel, solver.m_score);
    m_bonusMark->setVisible(solver.m_bWin);
}

// A classic game

ClassicResultPanel::ClassicResultPanel(Node* parent, PlayScene& scene)
    : m_arcadeResultLayer(addGroup(parent, false)) {
    Sprite* board = addSprite(m_arcadeResultLayer, "gameui/result_multi_bg.webp", boardPosition);
    // The halves are listed white first and later looked up by team, so BALL_WHITE must be 0 and
    // BALL_BLACK 1. Each addHalf call also fills in two of the seats.
    m_halves = {addHalf(board, BALL_WHITE), addHalf(board, BALL_BLACK)};
    addButton(board, menuFrame, {192, 95}, {&scene, &PlayScene::OnClick_arcaderesult_menu});
    addButton(board, retryFrame, {451, 95}, {&scene, &PlayScene::OnClick_arcaderesult_retry});
    addButton(board, shareFrame, {602, 840}, {&scene, &PlayScene::onClick_GoShare});
}

ClassicResultPanel::TeamHalf ClassicResultPanel::addHalf(Node* board, int team) {
    constexpr std::array<Vec2, 9> menPositions{{{255, 120},
                                                {300, 120},
                                                {345, 120},
                                                {390, 120},
                                                {435, 120},
                                                {255, 66},
                                                {300, 66},
                                                {345, 66},
                                                {390, 66}}};

    Sprite* panel = addSprite(board, "gameui/result_multi_bg2.webp", {335, team == BALL_WHITE ? 615 : 327});
    m_seats[team] = SeatBadge::add(panel, team, {42, 124}, {102, 124});
    // Partners sit two seats apart: white has seats 0 and 2, black 1 and 3.
    m_seats[team + 2] = SeatBadge::add(panel, team + 2, {42, 54}, {102, 54});

    TeamHalf half{};
    std::ranges::transform(menPositions, half.men.begin(), [&](Vec2 at) { return addMan(panel, at); });
    half.foulMark = addSprite(panel, foulFrame, {335, 82});
    half.queenIcon = addSprite(panel, picture::queen, {500, 54});
    half.resultTile = place(panel,
                            TiledSprite::createWithSpriteFrameName(
                                {"gameui/result_text_lose2.webp", "gameui/result_text_win2.webp"}),
                            {66, 185});
    half.scoreWord = addSprite(panel, "gameui/result_text_score1.webp", {510, 185});
    half.scoreLabel = addBitmapLabel(panel, "fonts/num4.fnt", "", {455, 185}, anchors::right);
    return half;
}

void ClassicResultPanel::refreshSeats(const GameEngine& engine) const {
    for (int seat = 0; seat < seatCount; ++seat) {
        m_seats[seat].refresh(engine, seat);
        // With two players each team has a single badge, which moves from its row at 124 to about
        // midway between the two rows.
        if (engine.m_maxPlayerCnt == 2) {
            m_seats[seat].striker->setPositionY(90);
            m_seats[seat].name->setPositionY(90);
        }
    }
}

void ClassicResultPanel::refresh(const GameEngine& engine) const {
    for (const int team : {BALL_WHITE, BALL_BLACK}) {
        const _TeamResultData& record = engine.m_teams[team];
        const TeamHalf& half = m_halves[team];
        // The tile follows the order of the frames in addHalf, the losing word first.
        half.resultTile->setTileIndex(record.m_bWin ? 1 : 0);
        half.scoreWord->setVisible(record.m_bWin);
        half.scoreLabel->setVisible(record.m_bWin);
        // The score is written for both teams, but the loser's label stays hidden.
        setNumber(half.scoreLabel, record.m_score);
        half.foulMark->setVisible(lostByRule(record));
        half.queenIcon->setVisible(record.m_bQueenCovered);
        showMen(half.men, team, pocketedMen(engine, team));
    }
}

// The reward gauge

RewardGaugePanel::RewardGaugePanel(Node* parent)
    : m_rewardGaugeLayer(addGroup(parent, false)), m_gauge(m_rewardGaugeLayer, {360, 560}) {
    const auto addReward = [this](float x) {
        // By VarList::RewardKind.
        TiledSprite* icon = TiledSprite::createWithSpriteFrameName(
            {"gameui/result_reward_1.webp", "gameui/result_reward_2.webp", "gameui/result_reward_3.webp"});
        place(m_gauge.frame(), icon, {x, 60});
        return RewardIcon{icon, addBitmapLabel(icon, "fonts/num4.fnt", "", {60, 42})};
    };
    // The icons stand where the fill reaches their marks. It starts at 4 and is 355 long, so half
    // full ends at 4 + 177.5 = 181.5 and full at 359. A change of the fill's width or of the marks
    // has to move them too.
    m_rewards = {addReward(181.5f), addReward(359)};
}

void RewardGaugePanel::showRewards(int cursor) const {
    const VarList& vars = *VarList::getInstance();
    // The icons take consecutive entries of the table: cursor 4 shows entries 4 and 5, the ones
    // PlayScene pays at 50 and 100 points.
    for (const RewardIcon& reward : m_rewards) {
        const int kind = vars.getRewardItemKind(cursor);
        // The kind serves directly as tile index, so the frames must keep the order of the kinds.
        reward.icon->setTileIndex(kind);
        reward.countLabel->setVisible(kind == VarList::REWARD_GOLD);
        setNumber(reward.countLabel, vars.getRewardItemCnt(cursor));
        ++cursor;
    }
}

// All of them together

ResultScreen::ResultScreen(Node* layer, PlayScene& scene)
    : stage(layer, scene), multi(layer, scene), classic(layer, scene), gauge(layer),
      m_goldLayer(addSprite(layer, "common/result_gold.webp", {360, 995})),
      m_goldLabel(addBitmapLabel(m_goldLayer, "fonts/num2.fnt", "", {155, 31}, anchors::right)),
      m_rewardVideoButton(
          addVideoButton(layer, goldVideoFrame, {360, 340}, {&scene, &PlayScene::onClick_RewardPop})),
      m_rewardVideoAni(place(m_rewardVideoButton,
                             appManager().createWithFile("spine/reward.json", "spine/reward.atlas"),
                             {280, 68})) {
    m_goldLabel->setMaxWidth(100);
    // The animation loops from the start, and setVideoAvailable merely uncovers it.
    m_rewardVideoAni->setAnimation(0, "animation", true);
    m_rewardVideoAni->setVisible(false);
}

void ResultScreen::hideAll() const {
    stage.hide();
    multi.hide();
    classic.hide();
    gauge.hide();
    m_goldLayer->setVisible(false);
    // The video animation is a child of this button and disappears with it.
    m_rewardVideoButton->setVisible(false);
}

// Changes whether the buttons react, not whether they are shown. The animation may be switched on
// while its button is hidden; it then appears together with the button.
void ResultScreen::setVideoAvailable(bool available) const {
    stage.setVideoAvailable(available);
    m_rewardVideoButton->setEnabled(available);
    m_rewardVideoAni->setVisible(available);
}
