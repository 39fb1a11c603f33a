// The overlays that mark the phases of a game, the tutorials, and the short effects on the board.
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/records/VarList.h"
#include "game/GameEngine.h"
#include "game/StageSolver.h"
#include "play/widgets/Huds.h"
#include "play/widgets/Overlays.h"

namespace {

// The kinds of the effect layers
constexpr int waitPlain = 0;
constexpr int waitForOpponent = 1;
constexpr int stageTutorial = 1;
constexpr int classicTutorial = 2;
constexpr int textGameOver = 1;
constexpr int textTimeOver = 2;
// Here 0 is the win and any other kind a loss, so a bool passed as the kind would read the wrong
// way round.
constexpr int matchWon = 0;

/// STATE_READY ends when its clock reads this many seconds; showStartEnd winds it forward.
constexpr float readyTime = 3;

/// Plays once on a skeleton of its own, which then removes itself.
SkeletonAnimation* addPassingEffect(Node* layer, Vec2 position, std::string name,
                                    std::string_view animation) {
    SkeletonAnimation* effect = addBoardSkeleton(layer, std::move(name), position);
    effect->setAnimation(0, animation, false);
    // The removal waits for an action of its own, so that the skeleton is not destroyed while it
    // is still inside its completion callback.
    effect->setCompleteListener([effect](int, const Animation&) {
        effect->runAction(act::sequence(act::delay(0.01f), act::removeSelf()));
    });
    // The pointer is good only until the animation has ended, so callers must use it at once, as
    // showHoleInBallEffect does for the skin.
    return effect;
}

std::string skinOfBall(int kind, int seat) {
    switch (kind) {
    case BALL_WHITE: return "white";
    case BALL_BLACK: return "black";
    case BALL_QUEEN: return "queen";
    // Seats count from 0 and skins from 1: seat 0 wears striker_1.
    case BALL_STRIKER: return "striker_" + std::to_string(seat + 1);
    default: return "";
    }
}

} // namespace

// Overlays

void PlayScene::showEffectLayer(int type, int kind) {
    // Taking down the previous overlay also cancels a pending timed hide, which would otherwise
    // close the new one too early.
    hideEffectLayer();
    hideMultiNoGoldLayer();

    const Overlays& overlays = *m_overlays;
    switch (type) {
    case EFFECT_WAIT:
        overlays.m_waitLayer->setVisible(true);
        overlays.m_waitContent->setVisible(kind == waitPlain);
        // A kind that is neither of the two shows the wait layer without its content and leaves
        // the opponent notice as it was.
        if (kind == waitForOpponent)
            showOppWaitEffect();
        else if (kind == waitPlain)
            hideOppWaitEffect();
        break;
    case EFFECT_READY: overlays.m_busyLayer->setVisible(true); break;
    case EFFECT_TURN:
        playSound("SND_GAME_TURNOVER");
        overlays.m_turnLayer->setVisible(true);
        overlays.m_turnStriker->setTileIndex(engine().getPlayerIndex());
        break;
    case EFFECT_TUTORIAL:
        // The layer must be visible before its contents are made, because showTutorialPage adds no
        // page to a hidden one.
        overlays.m_tutorialLayer->setVisible(true);
        makeTutorialContents(kind);
        break;
    case EFFECT_TEXT:
        if (kind == textGameOver || kind == textTimeOver) {
            overlays.m_effectLayer->setVisible(true);
            // Clears what the previous animation left on the skeleton, so that the new text starts
            // from a known pose.
            overlays.m_effectText->setToSetupPose();
            overlays.m_effectText->setAnimation(0, kind == textGameOver ? "text_gameover" : "text_timeover",
                                                false);
        }
        break;
    case EFFECT_RESULT_WIN:
    case EFFECT_RESULT_LOSE: showLocalResult(type == EFFECT_RESULT_WIN); break;
    case EFFECT_RESULT_MULTI: showMultiResult(kind == matchWon); break;
    default: break;
    }
}

void PlayScene::hideEffectLayer(float) {
    unschedule(&PlayScene::hideEffectLayer);
    m_overlays->hide();
}

void PlayScene::showOppWaitEffect(float seconds) {
    m_overlays->m_oppWaitLayer->setVisible(true);
    scheduleOnce(&PlayScene::hideOppWaitEffect, seconds);
}

void PlayScene::hideOppWaitEffect(float) {
    // When the notice is hidden early its timer must go too, or it would cut short the next
    // notice.
    unschedule(&PlayScene::hideOppWaitEffect);
    m_overlays->m_oppWaitLayer->setVisible(false);
}

void PlayScene::showMultiNoGoldLayer() {
    m_overlays->m_noGoldLayer->setVisible(true);
}

void PlayScene::hideMultiNoGoldLayer() {
    m_overlays->m_noGoldLayer->setVisible(false);
}

bool PlayScene::onClick_BlackBack(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, click_sound::none, [] {});
}

bool PlayScene::OnClick_multiNoGoldEnd(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { hideMultiNoGoldLayer(); });
}

bool PlayScene::onClick_rubyback(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { noGoldEnd(); });
}

// The start

void PlayScene::showStart(float) {
    constexpr float delay = 0.02f;
    // Acts only at the two ends of the ready clock. At 0 it schedules the sound and the jump to 3;
    // a later call then finds 3 and finishes the start. In between it does nothing.
    if (m_solver->m_stateTime >= readyTime) {
        finishStart();
    } else if (m_solver->m_stateTime == 0) {
        scheduleOnce(&PlayScene::showStartEnd, delay);
        scheduleOnce(&PlayScene::showStartSound, delay);
    }
}

void PlayScene::showStartEnd(float) {
    m_solver->m_stateTime = readyTime;
}

void PlayScene::finishStart() {
    // A call that comes after the state has moved on must not make the blocks or start the game a
    // second time.
    if (m_solver->m_state != STATE_READY)
        return;
    unschedule(&PlayScene::showStartEnd);
    m_solver->makeBlocks();
    hideEffectLayer();
    hideMultiNoGoldLayer();
    hideOppWaitEffect();
    m_solver->startGame();
}

// Tutorials

void PlayScene::makeTutorialContents(int kind) {
    // The kind alone is not enough: the second stage also yields 2, the classic kind, and gets no
    // page because the game mode is checked as well.
    if (isStageGame() && kind == stageTutorial)
        makeTutorialStage1();
    else if (isClassicGame() && kind == classicTutorial)
        makeTutorialArcade1();
}

void PlayScene::makeTutorialStage1() {
    showTutorialPage("stage_finger", {446, 470});
}

void PlayScene::makeTutorialArcade1() {
    showTutorialPage("classic_finger", {360, 630});
}

void PlayScene::initTutorialStage() {
    m_overlays->m_tutorialPageLayer->removeAllChildren();
    m_overlays->m_tutorialPageLayer->stopAllActions();
}

void PlayScene::showTutorialPage(std::string_view animation, Vec2 position) {
    initTutorialStage();
    if (!m_overlays->m_tutorialLayer->isVisible())
        return;
    SkeletonAnimation* page = appManager().createWithFile("spine/help.json", "spine/help.atlas");
    page->setName("spine_tutorial_contents");
    page->setAnimation(0, animation, true);
    place(m_overlays->m_tutorialPageLayer, page, position);
}

bool PlayScene::OnClick_tutor_end(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return !m_solver->isGameEndPorcess() && onTap(event, inside, [this] {
        ++m_tutorialPage;
        // Online games count the tap but neither turn the page nor ready the game here.
        if (isOnlineGame())
            return;
        const int tutorial = isStageGame() ? m_stageIdx + 1 : classicTutorial;
        // With an end page of 2, the tap that raises the counter from 1 to 2 readies the game,
        // while an earlier one builds the contents anew.
        if (m_tutorialPage >= VarList::getInstance()->getTutor_EndPage(tutorial))
            m_solver->readyGame();
        else
            makeTutorialContents(tutorial);
    });
}

// On the board

void PlayScene::showHoleInEffect(float x, float y) {
    addPassingEffect(m_boardFlashLayer, {x, y}, "spine_holeinball_star", "ingame_star");
}

void PlayScene::showHoleInBallEffect(int kind, float x, float y) {
    addPassingEffect(m_boardFlashLayer, {x, y}, "spine_holeinball", "ingame_carrommen")
        ->setSkin(skinOfBall(kind, engine().getPlayerIndex()));
}

void PlayScene::showHeartWarn() {
    // The stage HUD can be absent; the rest of the display is refreshed either way.
    if (m_stageHud)
        m_stageHud->flashHeart();
    refreshUi();
}

void PlayScene::showStarAniNormal(Node*) {
    playSound("SND_GAME_RESULT_STAR");
}

/// One blink and one beep a second.
void PlayScene::showMultiTimeWarn(float dt) {
    constexpr const char* beep = "SND_GAME_MULTI_TIME";
    if (!m_timeWarnFlash)
        return;
    // Visibility doubles as the sign that the warning is running, so the blink starts once and the
    // first beep comes without a second's wait.
    if (!m_timeWarnFlash->isVisible()) {
        m_timeWarnFlash->setVisible(true);
        // The steps add up to 0.12 + 0.12 + 0.76 = 1 second, the same period as the beep; change
        // one and the other must follow.
        m_timeWarnFlash->runAction(
            act::forever(act::sequence(act::fadeTo(0.12f, 64), act::fadeTo(0.12f, 0), act::delay(0.76f))));
        playSound(beep);
    }
    m_multiWarnTime += dt;
    if (m_multiWarnTime >= 1) {
        // Subtracting keeps the remainder, where a reset to 0 would lose it: 1.02 leaves 0.02, so
        // the beeps do not fall behind the blink.
        m_multiWarnTime -= 1;
        playSound(beep);
    }
}

// Hiding the flash also rearms the warning, since showMultiTimeWarn begins anew when it finds it
// invisible. The clock returns to 0 so that a full second follows the next first beep.
void PlayScene::hideMultiTimerWarn() {
    if (!m_timeWarnFlash)
        return;
    hideObject(m_timeWarnFlash);
    m_timeWarnFlash->setOpacity(0);
    m_multiWarnTime = 0;
}
