/*
 * Resets, copies and shortens a match player's data; a reset is a copy from a default-built
 * record.
 */
#include "app/records/PlayerDataInfo.h"

#include <algorithm>
#include <string_view>

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

bool PlayerDataInfo::init() {
    const PlayerDataInfo empty;
    setUserInfo(&empty);
    return true;
}

void PlayerDataInfo::setUserInfo(const PlayerDataInfo* other) {
    if (!other)
        return;
    m_realname = other->m_realname;
    m_name = other->m_name;
    m_id = other->m_id;
    m_parid = other->m_parid;
    m_country = other->m_country;
    m_win = other->m_win;
    m_draw = other->m_draw;
    m_lose = other->m_lose;
}

std::string PlayerDataInfo::getShortName(int maxBytes) const {
    constexpr std::string_view dots = "...";
    const std::size_t limit = std::max(maxBytes, 0);
    if (m_name.size() <= limit)
        return m_name;
    // With a limit of 8, three 3-byte characters give kept 5, which steps back to 3: one character
    // and the dots.
    std::size_t kept = limit > dots.size() ? limit - dots.size() : limit;
    while (kept > 0 && continuesCharacter(m_name[kept]))
        --kept;
    return m_name.substr(0, kept).append(dots);
}
