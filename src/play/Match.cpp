// An online match around its turns: the handshake, time-overs, the end, the rematch, the keep-alive and the
// room's events. MatchTurns.cpp has the turns themselves.
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "foundation/Json.h"
#include "game/GameEngine.h"
#include "game/StageSolver.h"
#include "play/Dialogs.h"

#include <fmt/core.h>

namespace {

constexpr float secondsBetweenPings = 5;
constexpr int mostUnansweredPings = 4;

void send(const char* cmd, JsonMembers members = {}) {
    sendToOpponent(makeCommand(cmd, members));
}

/// What the room says concerns only a match that is played in it.
std::optional<JsonValue> parseFromRoom(const std::string& text) {
    if (!appManager().m_bPlayActive || !GameSetup::hasRealOpponent())
        return std::nullopt;
    return JsonValue::parseObject(text);
}

} // namespace

void PlayScene::onMessage(const std::string& text) {
    const std::optional<JsonValue> parsed = parseFromRoom(text);
    if (!parsed)
        return;
    const JsonValue& message = *parsed;
    // The command is read once and compared without regard to case. One that fits no branch is
    // ignored.
    const auto is = [cmd = message["cmd"].asString()](const char* name) {
        return qnutils::iequals(cmd, name);
    };

    if (is("ping")) {
        sendPingAckMessage();
    } else if (is("pingack")) {
        checkPingAckMessage();
    } else if (is("sendsavedata")) {
        appManager().m_oppInfo->m_win = message["win"].asInt();
        appManager().m_oppInfo->m_lose = message["lose"].asInt();
    } else if (is("mg_int") || is("mg_int_a")) {
        // Only "mg_int" asks for an answer. Answering "mg_int_a" as well would keep the two
        // devices replying to each other.
        receiveHandshake(is("mg_int"));
    } else if (is("mg_trnd")) {
        // The raw text goes along because a turn end may have to be stored until the replay here
        // is at rest.
        receiveTurn(message, text);
    } else if (is("mg_trnd_a")) {
        receiveTurnEndAck();
    } else if (is("mg_tmovr")) {
        setTimeOver();
    } else if (is("mg_pas") || is("mg_res")) {
        setPaues(is("mg_pas"));
    } else if (is("mg_gvup")) {
        setGiveup(true);
    } else if (is("mg_rty")) {
        setOppRetry(true);
    } else if (is("mg_end_w")) {
        receiveGameEnd(message["result"].asInt());
    } else if (is("mg_end")) {
        confirmResult();
    }
}

bool PlayScene::isMatchUnderWay() const {
    return m_solver->m_bRunning && !m_solver->m_bStopped;
}

// The match is decided, but its end is still running its course. onRoomLost and onOpponentLeft do
// not stop the game then.
bool PlayScene::isResultPending() const {
    return m_solver->m_state == STATE_END_WAIT || m_solver->m_state == STATE_GAME_END;
}

// The handshake. The side that moved first in the first match opens it, also for a rematch, and repeats
// itself until the other has its scene up and answers.

void PlayScene::beginHandshake() {
    // Comes before anything is sent, because receiveHandshake drops an answer that finds another
    // state.
    m_solver->changeState(STATE_MATCH_WAIT);
    // A computer opponent has no device to wait for, so the match starts without any messages.
    if (m_bMultiAiPlayer) {
        startMatch();
        m_solver->m_bMatchStart = true;
    } else if (appManager().m_pFirstTurn) {
        sendMsg_initGame();
        scheduleOnce(&PlayScene::checkinitGameAckMessage, 1);
    }
    showOppWaitEffect();
    // Wishes left over from the last match would let restartIfBothAgree restart the new one as
    // soon as it stops.
    m_solver->m_bMyRetry = m_solver->m_bOppRetry = m_solver->m_bOppGiveUp = false;
    m_solver->m_bResultSet = true;
}

// Arms itself again after each send, so the opening goes out at 0, 1, 1.5, 2 seconds and so on,
// until receiveHandshake unschedules it or there is no real opponent.
void PlayScene::checkinitGameAckMessage(float) {
    if (!hasRealOpponent())
        return;
    sendMsg_initGame();
    scheduleOnce(&PlayScene::checkinitGameAckMessage, 0.5f);
}

void PlayScene::receiveHandshake(bool answer) {
    // Stops the repeats before the state is tested, so that even a late answer ends them.
    unschedule(&PlayScene::checkinitGameAckMessage);
    // The opening is sent repeatedly. A copy that arrives after the start must not reset a match
    // in play.
    if (m_solver->m_state != STATE_MATCH_WAIT)
        return;
    if (answer)
        sendMsg_initGameEnd();
    startMatch();
}

void PlayScene::startMatch() {
    m_stageIdx = 0;
    m_solver->resetGame();
    initOppBoard();
    m_solver->readyGame();
    refreshUi();
}

void PlayScene::initOppBoard(int) {
    // Both the outgoing count and the record of turns received start afresh, so that a new match
    // is not measured against the numbers of the last one.
    m_sendMsgIdx = 0;
    m_receivedTurns = {};
}

void PlayScene::sendMsg_initGame(int) {
    send("mg_int", {{"map1", 0}});
}

void PlayScene::sendMsg_initGameEnd() {
    send("mg_int_a", {{"map1", 0}});
}

// Time-overs and pauses

void PlayScene::sendMsg_TimeOver() {
    send("mg_tmovr");
}

void PlayScene::setTimeOver() {
    // A time-over that arrives when the end has begun must not replace the state of that end.
    if (!isOnlineGame() || m_solver->isGameEndPorcess())
        return;
    // As with a turn, the opponent may be ahead of this device's start.
    finishStart();
    m_solver->changeState(STATE_TIME_OVER);
}

void PlayScene::sendMsg_Pause() {
    send("mg_pas");
}

void PlayScene::sendMsg_Resume() {
    send("mg_res");
}

// The end. Each device judges the last shot itself, says "mg_end_w", and counts the match on the other's
// "mg_end".

void PlayScene::sendMsg_GameEnd_Wait(int result) {
    send("mg_end_w", {{"result", result}});
    // A computer opponent never sends "mg_end", so this side confirms the result itself.
    if (m_bMultiAiPlayer) {
        sendMsg_GameEnd(result);
        confirmResult();
    }
}

void PlayScene::sendMsg_GameEnd(int result) {
    send("mg_end", {{"result", result}});
}

void PlayScene::receiveGameEnd(int result) {
    // The watcher judges before it acknowledges, so after the last shot this message comes first and stands
    // for the acknowledgement. Only judging the shot here too gives the scores.
    receiveTurnEndAck();
    // If the acknowledgement above has led to the end being judged here, that judgement stands.
    // Otherwise the end is forced from what the opponent reports.
    if (!m_solver->isGameEndPorcess()) {
        hideEffectLayer();
        hideMultiTimerWarn();
        // The result is told from the sender's side, so it is turned round: MATCH_LOST there gives
        // true here, the same value onOpponentLeft passes when the opponent forfeits.
        m_solver->endGameBattleForced(result == MATCH_LOST || result == MATCH_LOST_BY_RULE,
                                      result == MATCH_LOST_BY_RULE);
    }
    // Sent in either case, since the opponent stays in STATE_END_WAIT until it arrives.
    sendMsg_GameEnd(result);
}

// Moves on only from STATE_END_WAIT. In other states it does nothing, so whoever ends or leaves a
// match may call it without a test.
void PlayScene::confirmResult() {
    if (m_solver->m_state == STATE_END_WAIT)
        m_solver->changeState(STATE_GAME_END);
}

// Ends the match on this device only. Callers test isMatchUnderWay first and send the give-up
// afterwards.
void PlayScene::setMyGiveup() {
    stopGame();
    m_solver->endGameBattleForced(false, false);
}

void PlayScene::sendGiveup() {
    send("mg_gvup");
}

void PlayScene::setGiveup(bool gaveUp) {
    m_solver->m_bOppGiveUp = gaveUp;
    m_solver->m_bResultSet = true;
}

/// For a player who walks away: a decided match keeps its result, and one under way is lost.
void PlayScene::settleMatch() {
    // Once the player has gone no "mg_end" can be awaited, so a waiting result is settled now.
    confirmResult();
    // Without this return, leaving after a finished match would count a loss on top of its result.
    if (!isMatchUnderWay())
        return;
    stopGame();
    // The loss is counted in the save data and in m_myInfo, and both have to go up together.
    saveData().setLose(saveData().getLose() + 1);
    ++appManager().m_myInfo->m_lose;
    appManager().saveSaveData();
}

void PlayScene::leaveMatch() {
    // Settling depends on whether the match still runs, so it comes before the host is told to
    // leave.
    settleMatch();
    m_bMyOut = true;
    sendHostCommand("leavematch");
}

// The rematch

void PlayScene::sendRetry() {
    send("mg_rty");
}

void PlayScene::setMyRetry(bool wanted) {
    // The toast appears for the first wish only, not when the wish is repeated.
    if (wanted && !m_solver->m_bMyRetry)
        toast("Wait for other players.");
    m_solver->m_bMyRetry = wanted;
    restartIfBothAgree();
}

void PlayScene::setOppRetry(bool wanted) {
    m_solver->m_bOppRetry = wanted;
    if (!wanted)
        return;
    if (!m_solver->m_bStopped) {
        // The opponent may ask while the end is still running here. The wish is then checked ten
        // times a second until the solver has stopped and this player has agreed too.
        schedule(&PlayScene::setOppRetryCheckTimer, 0.1f);
    } else if (!restartIfBothAgree()) {
        // The game has stopped and this player has not yet agreed, so the question is put to them.
        PopLayer* box = makeQuestion("multi_retry_quest", {this, &PlayScene::mulit_result_goRetry},
                                     {this, &PlayScene::multi_result_goMenu});
        confineMessage(box);
        warn(box);
    }
}

void PlayScene::setOppRetryCheckTimer(float) {
    restartIfBothAgree();
}

bool PlayScene::restartIfBothAgree() {
    // All three must hold. The returned value tells setOppRetry whether it still has to ask.
    if (!m_solver->m_bStopped || !m_solver->m_bMyRetry || !m_solver->m_bOppRetry)
        return false;
    // The timer goes first, so that it cannot fire into the new match. Then a waiting result is
    // confirmed before the restart replaces the state.
    unschedule(&PlayScene::setOppRetryCheckTimer);
    confirmResult();
    restartGame();
    return true;
}

void PlayScene::setBattleGame(const Json::Value& settings) {
    // A level that is missing or no integer becomes 0: {"lv": 3} gives 3, and {"lv": "3"} gives 0.
    // The object test comes first because a value of another type cannot be looked up by key.
    m_stageIdx = settings.isObject() && settings["lv"].isInt() ? settings["lv"].asInt() : 0;
    restartGame();
}

// The keep-alive

void PlayScene::startPinging() {
    schedule(&PlayScene::pingTick, secondsBetweenPings);
}

void PlayScene::sendPingMessage() {
    // The first four calls without an answer raise the count to 4 and send. The fifth clears it,
    // stops the timer and asks the player.
    if (m_pingCnt < mostUnansweredPings) {
        ++m_pingCnt;
        send("ping");
        return;
    }
    m_pingCnt = 0;
    unschedule(&PlayScene::pingTick);
    warn(makeQuestion("pingerror", {this, &PlayScene::onPingErrorEndYesClicked},
                      {this, &PlayScene::onPingErrorEndNoClicked}));
}

void PlayScene::sendPingAckMessage() {
    send("pingack");
}

void PlayScene::checkPingAckMessage() {
    // One answer clears the whole count, so only an unbroken silence leads to the question.
    m_pingCnt = 0;
}

// The room

void PlayScene::onSetData(const std::string& text) {
    const std::optional<JsonValue> message = parseFromRoom(text);
    if (!message)
        return;
    const std::string event = (*message)["setdatacom"].asString();
    if (qnutils::iequals(event, "disconroom"))
        onRoomLost();
    else if (qnutils::iequals(event, "oppout"))
        onOpponentLeft();
    else if (qnutils::iequals(event, "myoutend"))
        m_bMyOut = true;
}

void PlayScene::onRoomLost() {
    // Read first, because the calls below change what isMatchUnderWay sees.
    const bool interrupted = isMatchUnderWay() && !m_bMyOut && !m_bOppOut;
    confirmResult();
    // A decided match is left to finish its end. Stopping it would cut that short.
    if (!isResultPending())
        stopGame();

    // The notice that leads out of the game is for a match broken off with both players present.
    // In other cases a toast is enough.
    if (interrupted)
        warn(makeNotice("roomdisconnected", {this, &PlayScene::OnClick_Quit_End}));
    else
        toast(appManager().getMessageText("roomdisconnected"));
}

void PlayScene::onOpponentLeft() {
    m_bOppOut = true;
    const bool forfeited = isMatchUnderWay();
    confirmResult();
    if (!isResultPending())
        stopGame();
    // The opponent left a running match, so it is forced to end in this player's favour.
    if (forfeited)
        m_solver->endGameBattleForced(true, false);
    warn(makeNotice("oppout", {this, &PlayScene::OnClick_Quit_End}));
}

void PlayScene::onError(const std::string& text) {
    if (!hasRealOpponent())
        return;
    std::string message = fmt::format("{}|[{}]", appManager().getstringData("playgameerror"), text);
    // A bar stands for a line break. The replacement runs on the finished text, so bars inside the
    // reported error break the line too.
    qnutils::findAndReplace(message, "|", "\n");
    constexpr std::size_t longestMessage = 1023;
    warn(PopLayer::createNotice(message.substr(0, longestMessage), {this, &PlayScene::onErrorEndClicked}));
}

void PlayScene::onErrorEndClicked() {
    // During a running online match, closing the notice lets play go on. Only an offline or ended
    // game is left.
    if (!isOnlineGame() || m_solver->isGameEndPorcess())
        OnClick_Stage_End();
}
