/*
 * Runs one game on the shared clock and keeps an account to hold against it. onFrame first looks
 * at the game with watch, then passFrame trades reports with the referee and feeds the game the
 * events that are due, so a turn that has just ended is booked before later news can change it.
 * watch maintains m_match, from which reportTurn states the facts that both devices must share and
 * endMatch books the result once. request and onSetData call watch themselves, because what they
 * bring may end the match.
 */
#include "Device.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

/// Longer than the worst delays, both ways, around a turn that runs out.
constexpr int longestWait = 150 * framesPerSecond;
/// Several times the length of any match.
constexpr int mostTurns = 500;
constexpr int goldForAWin = 50;

// The men's numbers are strung together in list order, so two devices agree only when they hold
// the same men pocketed in the same order.
std::string describeTeam(const _TeamResultData& team, const BodyList& pocketed) {
    std::string men;
    for (b2Body* man : pocketed)
        men += std::to_string(ballData(man)->m_index);
    return fmt::format("in [{}] owes {} open {} pending {} covered {}", men, team.m_penaltyCnt,
                       team.m_bColorOpen, team.m_bQueenPending, team.m_bQueenCovered);
}

/// All that the rules go by. Positions are not among it: each shot brings the shooter's own.
std::string describeTable(const GameEngine& table) {
    return fmt::format("turn {}, seat {}, break {}, queen in {}; white {}; black {}", table.getTurn(),
                       table.getPlayerIndex(), table.isBreakShot(), table.m_holeQueenList.size(),
                       describeTeam(table.m_teams[BALL_WHITE], table.m_holeWhiteList),
                       describeTeam(table.m_teams[BALL_BLACK], table.m_holeBlackList));
}

/// The text of the label that is a child of this picture; empty when the picture does not show.
std::string numberOn(const Sprite* picture) {
    if (!picture)
        return "";
    for (const Node* child : picture->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child))
            return label->getString();
    }
    return "";
}

} // namespace

// Doubling the seed keeps the players' dice apart: plan seed 1 gives them 2 and 3, plan seed 2
// gives 4 and 5.
Device::Device(const Plan& plan, int player, Channel& referee)
    : PlayHarness({.seed = 2 * plan.seed + player}), m_player(player), m_dice(2 * plan.seed + player),
      m_referee(referee), m_latency(plan.latency) {
    host().onRequest = [this](const JsonValue& command) { request(command.value()); };
}

// The host and the app manager both refer to this object, so they have to let go of it before it
// is destroyed.
Device::~Device() {
    host().onRequest = nullptr;
    appManager().removeQnPlayGameListener(this);
}

void Device::setUp() {
    appManager().addQnPlayGameListener(this);
    skipDayGift();
    signIn();
    openMenu();
}

// The clock

void Device::onFrame(float dt) {
    watch();
    if (m_dice.oneIn(400))
        spoilReplay();
    // Now and then the game stalls, and what arrives meanwhile piles up in its queue.
    const int stall = !m_waiting && m_dice.oneIn(2000) ? m_dice.between(1, 3 * framesPerSecond) : 0;
    // A step may cover several frames: three frames' time gives 3 here, and a stall adds up to 180
    // more. Each one still goes through passFrame, so no exchange with the referee is left out.
    for (long frames = std::lround(dt / frameTime) + stall; frames > 0; --frames)
        passFrame();
    // Waiting for the other player at the menu is no lack of progress, so the limit of 9000 frames
    // starts afresh.
    if (m_waiting)
        m_lastProgress = m_now;
    if (m_now - m_lastProgress > longestWait || m_match.turns > mostTurns)
        throw std::runtime_error("the game is getting nowhere");
}

/// Left alone, a replay differs from its shot too seldom to show whether that matters.
void Device::spoilReplay() {
    const PlayScene* shown = playScene();
    GameEngine* table = shown ? shown->solver().m_engine.get() : nullptr;
    // Only the opponent's shot, while it is moving here, is disturbed. The player's own shot is
    // the one that the other device has to follow.
    if (!table || table->isMyturn() || table->getState() != ENGINE_STATE_MOVING)
        return;
    const auto drawSpeed = [this] { return static_cast<float>(m_dice.between(-8, 8)); };
    for (b2Body* ball : table->getBallList()) {
        if (isOnBoard(ball))
            ball->SetLinearVelocity({drawSpeed(), drawSpeed()});
    }
    count("replays spoiled");
}

void Device::passFrame() {
    // With a latency of 6 the exchange falls on frames 0, 6, 12 and so on. The report must go out
    // before the reply is awaited, because the referee answers nobody until it has heard from
    // both.
    if (m_now++ % m_latency == 0) {
        if (m_waiting)
            m_report["waiting"] = true;
        m_referee.send(std::exchange(m_report, {}));
        const Json::Value reply = m_referee.receive();
        m_events.insert(m_events.end(), reply["events"].begin(), reply["events"].end());
        m_waiting = m_waiting && !reply["go"].asBool();
    }
    // Events are expected in order of their frames: one at the front that is not yet due holds
    // back those behind it.
    for (; !m_events.empty() && m_events.front()["frame"].asInt() <= m_now; m_events.pop_front())
        NativeQnPlayGameMessageEnd(m_events.front()["text"].asString());
}

// m_waiting is cleared by passFrame when the referee says go. The match is reset so that numbering
// restarts at 1 on both devices, and m_beforeStart so that the next waiting state counts as a new
// match.
void Device::meetAtMenu() {
    for (m_waiting = true; m_waiting;)
        step();
    ++m_visitNumber;
    m_match = {};
    m_beforeStart = false;
}

void Device::request(const Json::Value& command) {
    // Looking at the game first lets a result that has just been reached count as played out.
    // Afterwards it would be too late, since endMatch keeps the first ending.
    if (command["cmd"] == "leavematch") {
        watch();
        endMatch(Match::Left);
    }
    m_report["requests"].append(makeObject({{"frame", m_now}, {"request", command}}));
}

void Device::count(const std::string& what) {
    m_report["counts"].append(what);
}

// Both devices have to arrive at the same name, such as "visit 1, match 2, turn 3", for the
// referee to compare their values. It also sorts the facts by how the name ends.
void Device::state(const std::string& what, const std::string& value) {
    m_report["facts"][fmt::format("visit {}, match {}, {}", m_visitNumber, m_match.number, what)] = value;
}

// Watching

PlayScene* Device::playScene() {
    for (QnPlayGameListener* listener : appManager().getQnPlayGameListener()) {
        if (auto* found = dynamic_cast<PlayScene*>(listener))
            return found;
    }
    return nullptr;
}

void Device::watch() {
    const PlayScene* shown = playScene();
    if (!shown)
        return;
    const StageSolver& game = shown->solver();
    const GameEngine& table = *game.m_engine;

    const bool beforeStart = game.m_state == STATE_MATCH_WAIT || game.m_state == STATE_READY;
    // A match is counted on entering either of the two states from outside them. Going from one to
    // the other leaves the flag set and adds no second match.
    if (!std::exchange(m_beforeStart, beforeStart) && beforeStart) {
        m_match = {.number = m_match.number + 1};
        m_lastProgress = m_now;
        // White is given as a player number, not as "mine": when player 0 has white, device 0
        // states 0 and device 1 states 1 - 1 = 0.
        state("white", std::to_string(table.getMyTurnIndex() == BALL_WHITE ? m_player : 1 - m_player));
    }
    m_match.started = m_match.started || shown->isMatchUnderWay() || game.m_state == STATE_GAME_END;
    const bool showsResult = game.m_state == STATE_RESULT_WIN || game.m_state == STATE_RESULT_LOSE;
    // The exchange runs only once a result shows, so the panel is read once a match. The match has
    // to be booked by then, which an earlier call does in the last block below.
    if (showsResult && !std::exchange(m_match.panelRead, true)) {
        expectExactPanel();
        expectExactRecord();
    }
    if (!m_match.started || m_match.ending != Match::None)
        return;

    const auto winner = std::ranges::find_if(table.m_teams, &_TeamResultData::m_bWin);
    const bool decided = winner != table.m_teams.end();
    // The deciding turn is reported even if the game has already stopped, and before the result,
    // so that the turn count in the result includes it.
    if (decided || !game.m_bStopped)
        reportTurn(game);
    if (decided) {
        state("result", fmt::format("team {} wins {} points after {} turns, by a foul {}", winner->m_team,
                                    winner->m_score, m_match.turns, game.m_bRuleLoss));
        endMatch(Match::PlayedOut, winner->m_team == table.getMyTurnIndex(), winner->m_score);
    }
}

void Device::reportTurn(const StageSolver& game) {
    const GameEngine& table = *game.m_engine;
    const bool shotIsOpen =
        table.getState() == ENGINE_STATE_MOVING || table.getState() == ENGINE_STATE_SYNC_WAIT;
    // A shot still in motion is not judged yet and is taken off: with m_shotCnt at 5 the progress
    // stays at 4 until the shot is over. Otherwise a turn would be reported in mid-shot, when the
    // devices may differ.
    const std::pair progress(table.m_shotCnt - shotIsOpen, table.getTurn());
    if (progress == m_match.progress)
        return;
    // Each device counts what its opponent did.
    const bool watched = m_match.progress.second != table.getMyTurnIndex();
    if (watched && progress.first == m_match.progress.first)
        count("time-overs");
    else if (watched && table.m_bStrikerHoleIn)
        count("fouls");

    m_match.progress = progress;
    m_lastProgress = m_now;
    state(fmt::format("turn {}", ++m_match.turns), describeTable(table));
}

// This listener was added before the play scene, and so hears each event first.
void Device::onSetData(const std::string& text) {
    watch();
    const std::string event = JsonValue::parseOrEmpty(text)["setdatacom"].asString();
    if (event == "oppout")
        endMatch(Match::OpponentLeft, true);
    else if (event == "disconroom")
        endMatch(Match::RoomLost);
}

// The account

void Device::endMatch(Match::Ending ending, bool won, int score) {
    if (!m_match.started || m_match.ending != Match::None)
        return;
    m_match.ending = ending;
    m_match.won = won;
    m_match.score = won ? score : 0;
    // A lost room is neither a win nor a loss. A win with a score of 5 pays 50 + 5 = 55, and one
    // because the opponent left pays 50, as its score is 0.
    m_wins += won;
    m_losses += !won && ending != Match::RoomLost;
    m_gold += won ? goldForAWin + score : 0;

    // Indexed by Match::Ending, so the order has to follow the enum.
    constexpr const char* names[] = {"", "played out", "left", "opponent left", "room lost"};
    count(fmt::format("endings: {}", names[ending]));
}

// The record on disk and the one in memory are both compared, since either could miss a match or
// count it twice.
void Device::expectExactRecord() {
    SCOPED_TRACE(describe());
    const SaveData& saved = savedRecord();
    EXPECT_EQ(saved.getWin(), m_wins);
    EXPECT_EQ(saved.getLose(), m_losses);
    EXPECT_EQ(saved.getGold(), m_gold);
    EXPECT_EQ(appManager().m_myInfo->m_win, m_wins);
    EXPECT_EQ(appManager().m_myInfo->m_lose, m_losses);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

void Device::expectExactPanel() {
    SCOPED_TRACE(describe());
    const std::string score = std::to_string(m_match.score);
    EXPECT_EQ(numberOn(findSprite("gameui/result_bg_1.webp")), score);
    EXPECT_EQ(numberOn(findSprite("gameui/result_reward.webp")), m_match.won ? "50" : "0");
    // A lost match has no bonus picture, for which numberOn gives an empty text, while the reward
    // picture stays and reads 0.
    EXPECT_EQ(numberOn(findSprite("gameui/result_text_bonus.webp")), m_match.won ? score : "");
    count("result panels read");
}

std::string Device::describe() {
    std::string text = fmt::format("player {}, frame {}, visit {}, match {}, turn {}, ending {}", m_player,
                                   m_now, m_visitNumber, m_match.number, m_match.turns, int{m_match.ending});
    if (const PlayScene* shown = playScene()) {
        const StageSolver& game = shown->solver();
        text +=
            fmt::format(": state {}, engine state {}, plays {}, {}", game.m_state, game.m_engine->getState(),
                        game.m_engine->getMyTurnIndex(), describeTable(*game.m_engine));
    }
    return text;
}
