/*
 * Decides which turn messages may be applied, and orders message texts by number. A refused
 * message changes no state, since each test returns before anything is stored.
 */
#include "play/TurnSequence.h"

#include "foundation/Json.h"
#include "game/GameScreen.h"

bool TurnSequence::accept(int ti, int ki, int cd) {
    if (cd < TURN_PLACEMENT || cd > TURN_END)
        return false;
    if (ki != TURN_APPLY_ALWAYS && !(ki == TURN_APPLY_IF_NEWER && ti > m_recvMsgIdx))
        return false;

    // A repeated shot or turn end would bring back a board that is a turn old.
    if (cd == TURN_SHOT || cd == TURN_END) {
        std::optional<int>& last = cd == TURN_SHOT ? m_lastShot : m_lastTurnEnd;
        if (last == ti)
            return false;
        last = ti;
    }
    // A formation leaves the mark alone, so an if-newer message with a lower number can still
    // follow it.
    if (cd != TURN_FORMATION)
        m_recvMsgIdx = ti;
    return true;
}

bool CompareTickIncSort(const std::string& a, const std::string& b) {
    const auto first = JsonValue::parseObject(a);
    const auto second = JsonValue::parseObject(b);
    return !first || !second || (*first)["ti"].asInt() < (*second)["ti"].asInt();
}
