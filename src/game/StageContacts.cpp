// What blocks and pockets do during a stage's shot. This runs inside the physics step, so no body changes.
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/Widgets.h"
#include "game/BoardEffects.h"
#include "game/GameScreen.h"
#include "game/StageGameEngine.h"
#include "game/StageScoring.h"
#include "game/StageSolver.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// By BlockType; glass has none.
constexpr const char* hitAnimations[] = {"obstacle_square_light", "obstacle_triangle_light",
                                         "obstacle_pentagon_light"};

constexpr Rgb gainColour{60, 255, 0};
constexpr Rgb lossColour{250, 0, 0};
/// Where the head-up display shows the lives.
constexpr Vec2 livesPlace{72, 1080};

// The node removes itself after 0.65 seconds, so callers need not keep it.
void floatAway(Node* node) {
    node->runAction(act::sequence(act::moveBy(0.65f, {0, 20}), act::removeSelf()));
}

void showPoints(Node* layer, long long points, int pocket) {
    Label* label =
        addBitmapLabel(layer, "fonts/twfont.fnt", fmt::format("{:+}", points), board::pockets[pocket]);
    label->setScale(10.f / 11);
    label->setColor(points > 0 ? gainColour : lossColour);
    floatAway(label);
}

// Glass must not come here, as hitAnimations has no entry for its type; setCollideBlock deals with
// it earlier.
void flashBlock(const _StageBlockData& block) {
    auto* light = block.sprite->getChildByName<SkeletonAnimation>(part::hitLight);
    light->setVisible(true);
    light->setAnimation(0, hitAnimations[block.type], false);
    light->setCompleteListener([light](int, const Animation&) { light->setVisible(false); });
}

} // namespace

void StageGameEngine::setCollideBlock(b2Body* block) {
    // breakBlock only queues the body, so a broken block can be touched again; the active flag
    // makes such a touch do nothing.
    _StageBlockData* record = blockData(block);
    if (!record || !record->active)
        return;

    // Glass breaks at the first touch whatever its hit points.
    if (record->type == BLOCK_CIRCLE) {
        loseLifeInShot();
        breakBlock(block, "ingame_gameover_light");
        screen().showHeartWarn();
        showLostLife(scenePosition(block));
        playSound("SND_GAME_COLLIDE_GLASS");
        return;
    }
    // With hp 2, the first touch leaves 1 and flashes the block, and the second leaves 0 and
    // breaks it. An unbreakable block skips the count and so flashes at each touch.
    if (record->hp != _StageBlockData::unbreakable)
        setHitPoints(*record, record->hp - 1);
    if (record->hp > 0) {
        playSound("SND_GAME_COLLIDE_OBJ");
        flashBlock(*record);
    } else {
        playSound("SND_GAME_BREAK_OBJ");
        breakBlock(block, "ingame_obstacle_boom");
    }
}

void StageGameEngine::setHitPoints(_StageBlockData& block, int hp) {
    block.hp = hp;
    if (auto* label = block.sprite->getChildByName<Label>(part::hitPoints))
        label->setString(std::to_string(hp));
}

void StageGameEngine::breakBlock(b2Body* block, const char* animation) {
    // The body must have a block record, which is not checked here. It is queued rather than
    // destroyed, since Box2D does not allow bodies to be destroyed during a step.
    _StageBlockData& record = *blockData(block);
    record.hp = 0;
    record.active = false;
    removalList(static_cast<BlockType>(record.type)).push_back(block);

    SkeletonAnimation* burst = addBoardSkeleton(m_objectLayer, "spine_block_explod", scenePosition(block));
    burst->setAnimation(0, animation, false);
    burst->setCompleteListener([burst](int, const Animation&) {
        // The burst is removed by an action of its own, not from within the skeleton's callback.
        burst->runAction(act::sequence(act::delay(0.01f), act::removeSelf()));
    });
}

void StageGameEngine::loseLifeInShot() {
    setLife(m_life - 1);
    // Once set, the flag outlasts a heart won later in the same shot;
    // applyStrikerForceBeginCallBack clears it.
    m_bLifeOut = m_bLifeOut || m_life == 0;
}

void StageGameEngine::showLostLife(Vec2 position) {
    floatAway(addSprite(m_objectLayer, "gameui/ingame_life_1.webp", position));
}

void StageGameEngine::holeInCM(b2Body* ball, int pocket) {
    // A ball that has already left the board earns or costs nothing more.
    if (!isOnBoard(ball))
        return;
    const int kind = ballData(ball)->m_kind;
    if (kind == BALL_WHITE) {
        takeHoleItem(pocket);
        // Raised before it is added to the score, so three men in a run from combo 0 earn 1 + 2 +
        // 3 = 6 steps.
        m_solver->m_combo += scoring::comboStep;
        m_solver->m_score += m_solver->m_combo;
        showPoints(m_objectLayer, m_solver->m_combo, pocket);
    } else if (kind == BALL_BLACK) {
        // The score stops at 0, while the label shows the whole penalty.
        m_solver->m_score = std::max(m_solver->m_score - scoring::blackManPenalty, 0LL);
        showPoints(m_objectLayer, -scoring::blackManPenalty, pocket);
    }
    m_solver->refreshUi();
}

void StageGameEngine::holeInStriker(b2Body* ball, int pocket) {
    // This is only the picture; checkTurnResult charges the lives for the foul.
    if (ball == m_striker && isOnBoard(ball))
        floatAway(addSprite(m_objectLayer, "gameui/ingame_life_2.webp", board::pockets[pocket]));
}

// The item stays in its pocket, so every white man who follows takes it again.
void StageGameEngine::takeHoleItem(int pocket) {
    if (m_holeItem[pocket] == HOLE_ITEM_NONE)
        return;
    // The life changes at once, and the flight of the heart below is only for show.
    const bool plus = m_holeItem[pocket] == HOLE_ITEM_PLUS;
    if (plus)
        setLife(m_life + 1);
    else
        loseLifeInShot();

    Sprite* heart = plus ? m_itemPlusSprite : m_itemMinusSprite;
    heart->setVisible(true);
    // Another man may fall into this pocket while the heart is still flying. The old flight is
    // dropped together with its callback, and a new one starts from where the heart is.
    heart->stopAllActions();
    // The callback holds this engine, which is why the destructor stops the actions of both
    // hearts.
    heart->runAction(act::sequence(act::delay(0.02f), act::moveTo(0.45f, livesPlace), act::call([this, plus] {
                                       plus ? show_Item_heartPlusAni() : show_Item_heartMinusAni();
                                   })));
}

void StageGameEngine::show_Item_heartPlusAni() {
    onHeartArrived(m_itemPlusSprite);
}

void StageGameEngine::show_Item_heartMinusAni() {
    onHeartArrived(m_itemMinusSprite);
}

void StageGameEngine::onHeartArrived(Node* heart) {
    StageSolver::hideAndStopObject(heart);
    screen().showHeartWarn();
    m_solver->refreshUi();
}
