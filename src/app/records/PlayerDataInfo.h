#pragma once

#include "engine/core/Ref.h"

#include <string>

/// One player of an online match, as the other sees them.
class PlayerDataInfo : public Ref {
public:
    /// Empties the record.
    bool init();
    void setUserInfo(const PlayerDataInfo* other);

    /// The display name, ended with "..." when it has more than `maxBytes`. From 4 on the dots count
    /// towards the limit. A character is never cut in two.
    std::string getShortName(int maxBytes) const;

    std::string m_realname;
    std::string m_name;  ///< The display name.
    std::string m_id;    ///< With the game service.
    std::string m_parid; ///< In the match room.
    std::string m_country;
    int m_win = 0;
    int m_draw = 0;
    int m_lose = 0;
};
