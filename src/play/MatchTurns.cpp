// The turns of an online match. Each device runs its own board, and sees it from its own side.
//
//   shooter                                    watcher
//   fires         -- TURN_SHOT ------------->  adopts the board, and fires the same shot
//   at rest       -- TURN_END -------------->  at rest too: adopts the shooter's board
//   judges        <------------ mg_trnd_a --   judges, and acknowledges
#include "play/PlayScene.h"

#include "app/bridge/HostCalls.h"
#include "foundation/Json.h"
#include "game/GameEngine.h"
#include "game/StageSolver.h"
#include "play/MatchBlocks.h"
#include "play/widgets/PowerControl.h"

namespace {

constexpr const char* controlKey = "controldataString";
constexpr const char* boardKey = "balldataString";
constexpr const char* strikerLostKey = "str_die";

/// An "mg_trnd" message on its way out.
class TurnMessage {
public:
    TurnMessage(int ti, int ki, int cd)
        : m_json(makeCommand("mg_trnd", {{"ti", ti}, {"ki", ki}, {"cd", cd}})) {}

    TurnMessage& withControl(const ControlDataBlock& block) { return with(controlKey, block); }

    TurnMessage& withBoard(const GameEngine& engine) {
        BallDataBlock block;
        for (int entry = 0; entry < BallDataBlock::entryCount; ++entry) {
            // A ball the engine does not have keeps the default entry, which is off the board.
            if (b2Body* ball = engine.findBall(BallDataBlock::kindOf(entry), BallDataBlock::indexOf(entry)))
                block.entries[entry] = {ball->GetWorldCenter(), isOnBoard(ball)};
        }
        // A striker that does not exist is not reported as lost.
        m_json[strikerLostKey] = engine.getStrikerBody() && !isOnBoard(engine.getStrikerBody());
        return with(boardKey, block);
    }

    void send(bool reliable) const {
        sendToOpponent(m_json, reliable ? Delivery::Reliable : Delivery::Unreliable);
    }

private:
    // Stores a block under its key and the size under the key with "_size" added. The size counts
    // bytes, such as 21 for a control block, not characters of text.
    template <class Block>
    TurnMessage& with(const std::string& key, const Block& block) {
        m_json[key] = block.toHex();
        m_json[key + "_size"] = Block::size;
        return *this;
    }

    Json::Value m_json;
};

// Calls the engine only on a real change, so a board that is adopted twice does not take off or
// put back a ball twice.
void setOnBoard(GameEngine& engine, b2Body* ball, bool onBoard) {
    if (onBoard == isOnBoard(ball))
        return;
    if (onBoard)
        engine.putBackOnBoard(ball);
    else
        engine.takeOffBoard(ball);
}

} // namespace

// The shooter

void PlayScene::sendMsg_Control(bool reliable, int ti, int ki, int cd, float x, float y, float dx, float dy,
                                float power) {
    // The power travels as knobX, the knob's place on the track. The watcher turns it into a force
    // with powerAt.
    TurnMessage(ti, ki, cd).withControl({{x, y}, {dx, dy}, power}).send(reliable);
}

void PlayScene::sendMsg_Control_power(bool reliable, int ti, int ki, int cd, float x, float y, float dx,
                                      float dy, float power) {
    // The board goes along with the shot, so that the watcher's replay starts from the same
    // positions.
    TurnMessage(ti, ki, cd).withControl({{x, y}, {dx, dy}, power}).withBoard(engine()).send(reliable);
}

void PlayScene::sendMsg_TurnEnd(bool reliable, int ti, int ki, int cd) {
    TurnMessage(ti, ki, cd).withBoard(engine()).send(reliable);
}

void PlayScene::receiveTurnEndAck() {
    // Counts only while this side is the shooter and waits at rest. A repeated acknowledgement
    // then finds another state and does nothing, which matters because receiveGameEnd calls this
    // too.
    if (!m_solver->m_bStopped && engine().isMyturn() && engine().getState() == ENGINE_STATE_SYNC_WAIT)
        engine().multiTurnEndSync();
}

// The watcher

void PlayScene::receiveTurn(const JsonValue& message, const std::string& text) {
    // The shooter's own board is never overwritten by a turn message, nor is one that has stopped
    // or still waits for its match.
    if (m_solver->m_bStopped || m_solver->m_state == STATE_MATCH_WAIT || engine().isMyturn())
        return;
    const int content = message["cd"].asInt();
    // Turn messages can be sent unreliably. One that accept refuses is dropped before it has
    // changed anything.
    if (!m_receivedTurns.accept(message["ti"].asInt(), message["ki"].asInt(), content))
        return;
    // A quick opponent can be playing before this device has started.
    finishStart();

    if (content == TURN_END) {
        receiveTurnEnd(text);
        return;
    }
    // A board that arrives while the balls are moving here would disturb the replay, so it is
    // passed over. A placement concerns only the striker.
    if (content != TURN_PLACEMENT && engine().getState() != ENGINE_STATE_MOVING) {
        setOppMsgBoard(text);
        refreshUi();
    }
    // A formation is about the balls alone. Other contents go on to the striker, after the board
    // has been adopted, so that a shot meets the right positions.
    if (content != TURN_FORMATION)
        applyControlBlock(message[controlKey].asString());
}

void PlayScene::receiveTurnEnd(const std::string& text) {
    if (engine().getState() != ENGINE_STATE_SYNC_WAIT) {
        // The replay is still running. The engine takes this up when it comes to rest.
        m_solver->m_oppTurnEndMsg = text;
        m_solver->m_bOppTurnEnd = true;
        return;
    }
    // The order matters. The shooter's board is adopted first, so that both sides judge the same
    // positions. The acknowledgement goes last, and the shooter judges when it arrives.
    setOppMsgBoard(text);
    refreshUi();
    engine().multiTurnEndSync();
    sendMsg_TurnEnd_ACk();
}

void PlayScene::sendMsg_TurnEnd_ACk() {
    sendToOpponent(makeCommand("mg_trnd_a"));
}

void PlayScene::applyControlBlock(const std::string& hex) {
    const std::optional<ControlDataBlock> control = ControlDataBlock::fromHex(hex);
    if (!control)
        return;

    // The opponent sits across the board, so the point is turned about the centre. With a centre
    // at x 360, a striker sent at 300 stands at 420.
    const Vec2 striker = 2.0f * board::centre - control->striker;
    engine().setStrikerPos(striker.x, striker.y);
    // A direction has no place, so changing its signs is enough: (0, 1) becomes (0, -1).
    engine().setStrikerAngleDir(-control->aim.x, -control->aim.y);
    // With the knob at 0 the message only moves and aims the striker.
    if (control->knobX <= 0)
        return;

    const float power = m_power->powerAt(control->knobX);
    m_power->setPower(power);
    playSound("SND_GAME_SHOOT");
    engine().applyStrikerForce(power);
}

void PlayScene::setOppMsgBoard(const std::string& text) {
    const std::optional<JsonValue> message = JsonValue::parseObject(text);
    if (!message)
        return;
    // Settled before the ball block is read, so the striker's state is adopted even when that
    // block is refused.
    if (b2Body* striker = engine().getStrikerBody())
        setOnBoard(engine(), striker, !(*message)[strikerLostKey].asBool());

    const std::optional<BallDataBlock> block = BallDataBlock::fromHex((*message)[boardKey].asString());
    // A block is adopted whole or not at all. A refused one leaves the balls where they are.
    if (!block)
        return;
    for (int entry = 0; entry < BallDataBlock::entryCount; ++entry) {
        const auto& [position, onBoard] = block->entries[entry];
        checkOppBoard(BallDataBlock::kindOf(entry), BallDataBlock::indexOf(entry), onBoard, position.x,
                      position.y);
    }
}

void PlayScene::checkOppBoard(int kind, int index, bool onBoard, float x, float y) {
    b2Body* ball = engine().findBall(kind, index);
    if (!ball)
        return;
    // The position is set after this, so the place that was sent is the one that stands.
    setOnBoard(engine(), ball, onBoard);
    if (onBoard) {
        // Only a ball on the board has a meaningful position. It comes from the sender's side and
        // has to be mirrored first.
        resetOppPosition(&x, &y);
        moveBody(ball, {x, y});
    }
}

void PlayScene::resetOppPosition(float* x, float* y) {
    // These are metres, while applyControlBlock mirrors scene pixels, so the two conversions
    // cannot be exchanged.
    const b2Vec2 here = board::mirrored({*x, *y});
    *x = here.x;
    *y = here.y;
}
