#pragma once

#include <optional>
#include <string>

/// Sorts out the opponent's "mg_trnd" messages of one match, which may come late or twice.
class TurnSequence {
public:
    /// Whether to apply the message numbered `ti`, whose TurnDelivery is `ki` and TurnContent `cd`. An
    /// accepted one is remembered.
    bool accept(int ti, int ki, int cd);

private:
    int m_recvMsgIdx = 0;
    std::optional<int> m_lastShot;
    std::optional<int> m_lastTurnEnd;
};

/// Orders the texts of turn messages by their "ti". True when either is not JSON.
bool CompareTickIncSort(const std::string& a, const std::string& b);
