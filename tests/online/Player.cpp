/*
 * Works through the visits of a plan against the live game. play meets the other player at the
 * menu, finds an opponent and hands over to playUntilMenu, which on each pass picks one action
 * from what the game shows: the mishap, a box, the result, a turn or waiting. Frames pass inside
 * these actions, so the game may have moved on when a wait or a gesture returns, and the methods
 * look again before they continue. The wild choices come from m_dice, so a seed repeats them.
 */
#include "Player.h"

#include "SimulatedRoom.h"
#include "app/LoadingLayer.h"
#include "foundation/PopLayer.h"
#include "game/AiStateData.h"
#include "menu/MenuScene.h"

#include <gtest/gtest.h>

namespace {

bool isAtMenu() {
    return dynamic_cast<MenuScene*>(appManager().getMainLayer()) != nullptr;
}

} // namespace

Player::Player(const Plan& plan, int player, Channel& referee)
    : Device(plan, player, referee), m_plan(plan), m_framesPerStep(m_dice.pick({1, 1, 2, 3})) {}

void Player::play() {
    setUp();
    for (const Visit& visit : m_plan.visits) {
        meetAtMenu();
        // A copy, because sufferMishap strikes the mishap out once it has happened.
        m_visit = visit;
        m_mishapFrame.reset();
        m_resultSeen = m_pingQuestions = 0;
        m_turnSkipped = {};
        m_givingUp = false;
        findOpponent();
        playUntilMenu();
        expectExactRecord();
        host().clear();
    }
    // The referee needs a report from both players in every round, so whoever finishes first has
    // to stay until the other is done.
    meetAtMenu();
}

void Player::watch() {
    // This has to come first, since wantsRematch relies on an up-to-date match number to hold the
    // mishap back until the visit's last match.
    Device::watch();
    const Mishap& mishap = m_visit.mishap;
    if (m_mishapFrame || mishap.player != m_player || wantsRematch() || !playScene())
        return;
    const StageSolver& game = playScene()->solver();
    const auto pocketed =
        std::max(std::ssize(game.m_engine->m_holeWhiteList), std::ssize(game.m_engine->m_holeBlackList));
    // The frame is fixed the first time the state fits and not moved afterwards, even if the game
    // has left that state when the delay is over.
    if (game.m_state == mishap.state && pocketed >= mishap.pocketed)
        m_mishapFrame = m_now + mishap.delay;
}

void Player::idle() {
    step(static_cast<float>(m_framesPerStep) * frameTime);
}

void Player::hesitate(float mostSeconds) {
    // Half of the time there is no wait at all. Otherwise 5 seconds, say, allow anything from 0 to
    // 300 frames.
    const int until = m_now + m_dice.between(0, m_dice.oneIn(2) ? 0 : mostSeconds * framesPerSecond);
    while (m_now < until)
        idle();
}

// Around the matches

void Player::findOpponent() {
    hesitate(5);
    // News of the last room that came too late for its play scene.
    while (find<PopLayer>()) {
        tapPicture(button::yes);
        run(0.5f);
    }
    tapPicture("menu/main_bt_online.webp");
    while (!playScene() && !find<PopLayer>())
        idle();
    if (playScene()) {
        EXPECT_TRUE(GameSetup::hasRealOpponent());
        return;
    }
    // The opponent was ahead, and has gone already. The play scene may be on its way all the same.
    count("searches that failed");
    run(1);
}

void Player::playUntilMenu() {
    // The order of the branches matters: a mishap that is due goes before all else, and a box has
    // to be answered before the scene takes touches again. watch runs before each test, so the
    // choice rests on the current state.
    for (watch(); playScene() || !isAtMenu(); watch()) {
        PlayScene* shown = playScene();
        if (shown && m_visit.mishap.kind != Mishap::None && m_mishapFrame && m_now >= *m_mishapFrame)
            sufferMishap();
        else if (!shown || !shown->isActive())
            idle();
        else if (!shown->isTouchEnabled())
            answerBox();
        else if (solver().m_state == STATE_STOPPED && m_resultSeen < m_match.number)
            leaveResult();
        else if (mayAct() && m_turnSkipped != std::pair(m_match.number, m_match.turns))
            takeTurn();
        else if (shown->isMatchUnderWay() && m_dice.oneIn(4000))
            pressBack(); // And thinks better of it.
        else
            idle();
    }
    finishSceneChange();
}

void Player::answerBox() {
    hesitate(3);
    // The box may have gone while the player hesitated, and a tap would then land on something
    // else.
    if (!playScene() || !find<PopLayer>() || appManager().m_loadingLayer->getParent()) {
        idle();
        return;
    }
    // The last label is taken to be the question of the box on top.
    const auto asks = [shown = labelTexts().back()](const char* key) {
        return shown == appManager().getMessageText(key);
    };
    bool yes = true;
    if (asks("multi_retry_quest")) {
        yes = wantsRematch();
    } else if (asks("gamegiveup")) {
        // Only a GiveUp mishap sets m_givingUp. After any other press of the back key the answer
        // is no and the match goes on.
        yes = std::exchange(m_givingUp, false);
    } else if (asks("pingerror")) {
        count("ping questions");
        // The first two questions of a visit are answered with yes, the third and later ones with
        // no.
        yes = ++m_pingQuestions < 3;
    }
    tapPicture(yes ? button::yes : button::no);
}

void Player::leaveResult() {
    // Marked before the wait, so that playUntilMenu does not come back here for the same match.
    m_resultSeen = m_match.number;
    hesitate(3);
    if (!scene().isTouchEnabled())
        return;
    // Player 0 sometimes asks for a rematch that player 1 does not want.
    const bool asks = wantsRematch() || (m_player == 0 && m_dice.oneIn(3));
    if (m_match.ending == Match::PlayedOut && asks && solver().m_bStopped)
        tapPicture(button::retry);
    else if (isShowing(button::menu) && m_dice.oneIn(2))
        tapPicture(button::menu);
    else
        pressBack();
    // A button that is disabled, or a tap that a box cut short.
    if (solver().m_state == STATE_STOPPED && scene().isTouchEnabled() && !solver().m_bMyRetry)
        pressBack();
}

void Player::sufferMishap() {
    // Clearing the kind makes the mishap happen once, although m_mishapFrame stays set and due.
    switch (std::exchange(m_visit.mishap.kind, Mishap::None)) {
    case Mishap::None: break;
    case Mishap::GiveUp:
        count("mishaps: back key");
        m_givingUp = true;
        pressBack();
        break;
    case Mishap::Background:
        count("mishaps: background");
        background();
        request(makeCommand("leavematch"));
        hesitate(30);
        foreground();
        break;
    case Mishap::Quit:
        count("mishaps: game closed");
        // The request has to precede the restart: it books the match as left while the play scene
        // can still be looked at.
        request(makeCommand("leavematch"));
        restart();
        setUp();
        break;
    case Mishap::LostConnection:
        count("mishaps: connection lost");
        request(makeCommand(SimulatedRoom::loseConnection));
        break;
    }
}

// A turn

bool Player::mayAct() {
    return scene().isTouchEnabled() && canShoot();
}

void Player::takeTurn() {
    if (m_dice.oneIn(25)) {
        // Remembering the turn makes playUntilMenu idle through it. The next reported turn raises
        // m_match.turns, and the player acts again.
        m_turnSkipped = {m_match.number, m_match.turns};
        return;
    }
    if (table().isBreakShot() && !m_dice.oneIn(4))
        turnFormation();
    // Every gesture takes frames in which the turn can run out or a box can open, hence the same
    // question before each step.
    if (!mayAct())
        return;
    const Shot shot = chooseShot();
    placeStriker(shot.place);
    if (!mayAct())
        return;
    aimAt(shot.aim);
    setPower(shot.power);

    if (m_dice.oneIn(25)) {
        // The finger lifts in one of the turn's last frames, or just too late.
        const float margin = static_cast<float>(m_dice.between(0, 4)) * frameTime;
        // With a margin of 3 frames the wait ends once m_turnTime is within three frames of
        // m_turnLimit. With 0 it lasts until the turn is over, and the tap below comes too late.
        while (mayAct() && solver().m_turnTime < solver().m_turnLimit - margin)
            step();
        count("shots tried at the last moment");
    }
    tapPicture(button::shoot);
}

void Player::turnFormation() {
    if (m_dice.oneIn(6)) {
        // The question about giving up cuts the drag short.
        touchDown(board::centre);
        pressBack();
        touchUp(board::centre);
        answerBox();
        return;
    }
    for (int drags = m_dice.between(1, 4); drags > 0 && mayAct(); --drags) {
        const Vec2 grip{20, 0};
        dragOnBoard(board::centre + grip, board::centre + grip + Vec2(0, m_dice.between(-99, 99)));
    }
}

Player::Shot Player::chooseShot() {
    const Vec2 place(m_dice.between(200, 520), striker().y);
    const float power = static_cast<float>(m_dice.between(1, 99)) / 100;
    if (m_dice.oneIn(16))
        return {place, board::pockets[m_dice.between(0, 1)], 0.3f}; // A foul, unless a man is in the way.
    // One break in four is barely a touch, which leaves the men almost as they were.
    if (table().isBreakShot())
        return {place, board::centre, m_dice.oneIn(4) ? 0.02f : 0.95f};
    // Nine times in ten the computer's shot is taken if it has one. Otherwise the player aims
    // straight at the first man of the colour to move that is still on the board.
    if (const auto best = askComputer(); best && !m_dice.oneIn(10))
        return *best;

    const auto& men = table().getTurn() == BALL_WHITE ? table().m_whites : table().m_blacks;
    return {place, scenePosition(*std::ranges::find_if(men, isOnBoard)), power};
}

/// The search alone, which moves nothing on the board.
std::optional<Player::Shot> Player::askComputer() {
    AiStateData computer(&table());
    // The search is driven by hand and stopped on reaching PHASE_CHOOSE, before the computer acts
    // on it. The best score is then picked here, which needs a list that is not empty.
    while (computer.m_phase != AiStateData::PHASE_CHOOSE)
        computer.think(0);
    if (computer.m_resultList.empty())
        return std::nullopt;
    const _AiResultData best = std::ranges::max(computer.m_resultList, {}, [](const auto& tried) {
                                   return tried.shot.m_score;
                               }).shot;
    return Shot{{best.m_x, best.m_y}, {best.m_aimPosX, best.m_aimPosY}, best.m_power};
}
