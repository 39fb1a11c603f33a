#pragma once

#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

/// The numbers are those of the stage file.
enum BlockType {
    BLOCK_BOX = 0,
    BLOCK_TRIANGLE = 1,
    BLOCK_PENTAGON = 2,
    BLOCK_CIRCLE = 3, ///< Glass: it breaks at a touch and costs a life.
};

/// An obstacle.
struct _StageBlockData {
    static constexpr int unbreakable = 100;

    /// A BlockType; a block of any other type is left out of the game.
    int type = BLOCK_BOX;
    /// Board pixels.
    float x = 0;
    float y = 0;
    /// Degrees, clockwise.
    float rotation = 0;
    /// Shown on the block unless `unbreakable`, which is therefore also the value to give glass.
    int hp = unbreakable;
    /// Cleared when the block breaks.
    bool active = true;
    /// Set only in the copy that belongs to a body on the board.
    RefPtr<Node> sprite;
    /// Its place among the stage's blocks.
    int index = 0;

    bool hasKnownType() const { return type >= BLOCK_BOX && type <= BLOCK_CIRCLE; }
};

/// A carrom man.
struct _StageCMData {
    /// Board pixels in a stage, scene pixels in an undo snapshot.
    float x = 0;
    float y = 0;
    /// 0 for a plain man. Numbered white men must fall in rising order.
    int number = 0;
    /// Unique in the stage: the white men count from 0, and the black ones follow.
    int id = 0;
    bool onBoard = true;
};

/// One puzzle as it begins. StageFile.h describes the bytes.
class StageData {
public:
    int m_life = 0;
    /// The chances, in percent, that a pocket holds a heart to win or to lose during a shot.
    int m_itemPlusRate = 0;
    int m_itemMinusRate = 0;
    int m_whiteCnt = 0;
    int m_blackCnt = 0;
    int m_blockCnt = 0;
    std::vector<_StageBlockData> m_blockList;
    std::vector<_StageCMData> m_whiteList;
    std::vector<_StageCMData> m_blackList;

    void init() { clearData(); }
    void clearData() { *this = {}; }
    void clearBlockAndCM();
    void setMapData() {}

    /// Reads stage `index` (from 0) of a whole stage file. For a stage that is missing or damaged it logs
    /// why, changes nothing and returns false.
    bool setDataByte(std::string_view file, int index);
    /// The same for the record at the start of `record`. A stage without a white man counts as damaged.
    bool setDataByteOne(std::string_view record);

    /// Sets the three counts, the men's ids and the blocks' indices from the lists.
    void renumber();
};
