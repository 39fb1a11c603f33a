/*
 * Keeps a stage's lists and numbering in step: clearing empties the lists but leaves the counts,
 * so call renumber after changing a list.
 */
#include "game/StageData.h"

void StageData::clearBlockAndCM() {
    m_blockList.clear();
    m_whiteList.clear();
    m_blackList.clear();
}

void StageData::renumber() {
    m_whiteCnt = static_cast<int>(m_whiteList.size());
    m_blackCnt = static_cast<int>(m_blackList.size());
    m_blockCnt = static_cast<int>(m_blockList.size());
    for (int i = 0; i < m_whiteCnt; ++i)
        m_whiteList[i].id = i;
    for (int i = 0; i < m_blackCnt; ++i)
        m_blackList[i].id = m_whiteCnt + i;
    for (int i = 0; i < m_blockCnt; ++i)
        m_blockList[i].index = i;
}
