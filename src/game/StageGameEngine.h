#pragma once

#include "game/GameEngine.h"
#include "game/StageSavedData.h"

#include <array>
#include <vector>

enum HoleItem {
    HOLE_ITEM_NONE = 0,
    HOLE_ITEM_PLUS = 1,
    HOLE_ITEM_MINUS = 2,
};

/// The puzzle for one player: pocket every white man before the lives run out.
///
/// Its bodies are made in this order: the blocks, the white men, the black men (each in the stage's order)
/// and the striker.
class StageGameEngine : public GameEngine {
public:
    StageGameEngine(StageSolver* solver, Node* objectLayer, Node* shadowLayer);
    ~StageGameEngine() override;

    /// Sets up the solver's `m_stageData`.
    void gameBoardReset() override;
    void setStageData(const StageData* stage) override;
    void gameBallSet() override;
    void setGameState(int state) override;
    void setTarget() override;
    void guideLong() override;

    void setCollideBlock(b2Body* block) override;
    void holeInCM(b2Body* ball, int pocket) override;
    void holeInStriker(b2Body* ball, int pocket) override;
    bool checkTurnResult() override;

    /// Draws which pocket, if any, holds a heart during the next shot.
    void itemSet();
    void show_Item_heartPlusAni();
    void show_Item_heartMinusAni();

    /// Shows a warning light on every numbered man but the one who is next to fall.
    void checkWhiteNumber();
    /// False for a numbered white man while one with a lower number is on the board.
    bool checkHoleInWhite(b2Body* ball) const;
    void checkHoleInBall(b2Body* /*ball*/) {}

    bool canUndo() const override { return !m_saveList.empty(); }
    void undo() override;
    /// Takes back the shot that failed the stage, with at least the lives that the stage began with.
    void continueGame() override;
    void saveStageDataInfo();
    /// Restores the newest snapshot and drops it.
    void loadStageDataInfo();
    void clearStageDataInfo();

    /// The lives ran out during this shot, which stops everything at once.
    bool m_bLifeOut = false;
    /// A numbered man fell out of turn.
    bool m_bWrongNumber = false;
    bool m_bUndoEmpty = true;
    /// Newest last.
    std::vector<StageSavedData> m_saveList;
    int m_startLife = 0;
    /// A HoleItem for each pocket.
    std::array<int, board::pocketCount> m_holeItem{};
    RefPtr<Sprite> m_itemPlusSprite;
    RefPtr<Sprite> m_itemMinusSprite;

private:
    void init();
    void applyStrikerForceBeginCallBack() override;
    void parkFallenBalls() override;
    bool isShotCutShort() const override { return m_bLifeOut; }
    void onBoardAtRest() override;
    void flashReturnedBall(Node& container) override;

    void addStageBlock(const _StageBlockData& block);
    b2Body* addStageMan(const _StageCMData& man, int kind, const std::string& frame);
    static void setHitPoints(_StageBlockData& block, int hp);
    void breakBlock(b2Body* block, const char* animation);
    void loseLifeInShot();
    void showLostLife(Vec2 position);
    void takeHoleItem(int pocket);
    void onHeartArrived(Node* heart);
    void restoreBlock(const _StageBlockData& saved);
    void restoreMan(b2Body* ball, const _StageCMData& saved);
};
