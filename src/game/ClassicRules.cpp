// The judgement of a shot in a classic or online game.
#include "game/BoardEffects.h"
#include "game/ClassicEnding.h"
#include "game/ClassicGameEngine.h"
#include "game/StageSolver.h"

namespace {

/// The break passes to the other side after this many shots without an own man.
constexpr int breakAttempts = 3;

// Clearing m_bCoverShown marks the cover as not yet announced.
void coverQueen(_TeamResultData& team) {
    team.m_bQueenPending = false;
    team.m_bQueenCovered = true;
    team.m_bCoverShown = false;
}

} // namespace

// Sorts the fallen balls, then settles the cover, the ending, the queen, the debts and the turn,
// in that order. Colours double as team numbers and array indices, so BALL_WHITE and BALL_BLACK
// have to stay 0 and 1.
bool ClassicGameEngine::checkTurnResult() {
    _TeamResultData& team = m_teams[m_turn];
    const std::array before{m_holeWhiteList.size(), m_holeBlackList.size()};
    sortPocketedBalls();
    for (int colour : {BALL_WHITE, BALL_BLACK}) {
        if (pocketedList(colour).size() > before[colour])
            m_teams[colour].m_bColorOpen = true;
    }
    // Counts this shot alone: 3 men before and 5 after make 2.
    const auto ownMen = static_cast<int>(pocketedList(m_turn).size() - before[m_turn]);

    // Done before the ending is looked for, so a last man that covers the queen counts as her
    // cover there.
    if (m_bMyHoleIn && team.m_bQueenPending && !m_bStrikerHoleIn)
        coverQueen(team);
    // The ending is tested first, so a stopped game still gets its scores.
    if (endGameIfDecided() || m_solver->m_bStopped)
        return false;

    // Reads m_bColorOpen, which returnOwedMen may clear, so it runs before the men go back.
    judgeQueen();
    // A foul costs the own men just pocketed and one more: with 2 down, 3 are owed.
    if (m_bStrikerHoleIn)
        team.m_penaltyCnt += ownMen + 1;
    returnOwedMen(m_turn);
    // The shooter may have pocketed men of the other side, which can now pay that side's older
    // debt.
    returnOwedMen(m_turn ^ 1);

    // Asked once and before turnOver, since it reads m_turn and updates m_bBreakShot.
    const bool keepsTurn = shooterKeepsTurn();
    if (!keepsTurn)
        turnOver();
    m_solver->resetTime();
    m_solver->refreshUi();
    m_solver->changeState(keepsTurn ? STATE_PLAY : STATE_TURN_CHANGE);
    checkLastCM();
    return true;
}

bool ClassicGameEngine::endGameIfDecided() {
    // Owed men are not yet back on the board here, so a foul with the last man still shows 0 left.
    const auto menLeft = [this](int colour) {
        return board::menPerColour - static_cast<int>(pocketedList(colour).size());
    };
    const auto ending = findEnding({.ownLeft = menLeft(m_turn),
                                    .otherLeft = menLeft(m_turn ^ 1),
                                    .ownCover = m_teams[m_turn].m_bQueenCovered,
                                    .otherCover = m_teams[m_turn ^ 1].m_bQueenCovered,
                                    .queen = m_bQueenHoleIn,
                                    .foul = m_bStrikerHoleIn});
    if (!ending)
        return false;
    m_solver->m_combo = 0;
    // The loser's score is 0.
    setScore(ending->shooterWins ? ending->score : 0, ending->shooterWins ? 0 : ending->score);
    m_solver->endGame(ending->shooterWins, ending->ruleBreach);
    m_solver->refreshUi();
    return true;
}

void ClassicGameEngine::setScore(long long shooterScore, long long otherScore) {
    m_solver->m_score = isMyturn() ? shooterScore : otherScore;
    m_solver->m_oppScore = isMyturn() ? otherScore : shooterScore;
}

void ClassicGameEngine::judgeQueen() {
    _TeamResultData& team = m_teams[m_turn];
    if (!m_bQueenHoleIn) {
        // A foul that pockets an own man leaves the cover still to be made.
        if (team.m_bQueenPending && !m_bMyHoleIn)
            returnQueen();
    } else if (m_bStrikerHoleIn || !team.m_bColorOpen) {
        // A colour opened by this very shot already counts as open, so the queen may fall together
        // with the team's first man.
        returnQueen();
    } else if (m_bMyHoleIn) {
        coverQueen(team);
    } else {
        team.m_bQueenPending = true;
    }
}

void ClassicGameEngine::returnQueen() {
    m_teams[m_turn].m_bQueenPending = false;
    setBallRePosRedCenter(m_queen);
    // sortPocketedBalls has put her in this list; left there, she would still count as pocketed.
    std::erase(m_holeQueenList, m_queen);
}

// Returns the men pocketed first. With 3 owed and 2 pocketed, both go back, 1 stays owed and the
// colour closes until another of its men falls.
void ClassicGameEngine::returnOwedMen(int team) {
    int& owed = m_teams[team].m_penaltyCnt;
    BodyList& pocketed = pocketedList(team);
    for (; owed > 0 && !pocketed.empty(); --owed) {
        setBallRePosRedCenter(pocketed.front());
        pocketed.erase(pocketed.begin());
    }
    if (owed > 0)
        m_teams[team].m_bColorOpen = false;
}

// Also decides whether the break is over.
bool ClassicGameEngine::shooterKeepsTurn() {
    // After the break, a foul that also pockets an own man still keeps the turn.
    if (!m_bBreakShot)
        return m_bMyHoleIn || (m_bQueenHoleIn && m_teams[m_turn].m_bColorOpen);
    const bool forfeited = (m_shotCnt >= breakAttempts && !m_bMyHoleIn) || m_bStrikerHoleIn;
    // The break stays open only while the striker has touched nothing. A first shot that misses
    // everything is repeated; one that scatters the men without pocketing an own one ends the
    // break and the turn.
    m_bBreakShot = !forfeited && !m_bStrikerTouch;
    return !forfeited && (m_bBreakShot || m_bMyHoleIn);
}

void ClassicGameEngine::checkLastCM() {
    // While the shooter's queen is pending, the last man would be her cover, so no light is shown.
    const bool queenIsDue =
        !m_teams[0].m_bQueenCovered && !m_teams[1].m_bQueenCovered && !m_teams[m_turn].m_bQueenPending;
    for (b2Body* ball : m_ballList) {
        const _BallData* data = ballData(ball);
        if (!isOnBoard(ball) || !data->isMan())
            continue;
        // Eight of the nine are down, so this man is the only one left.
        const bool isLast = std::ssize(pocketedList(data->m_kind)) == board::menPerColour - 1;
        if (Node* light = data->m_sprite->getChildByName(part::lastManLight))
            light->setVisible(queenIsDue && isLast);
    }
}
