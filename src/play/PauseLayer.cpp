/*
 * Shows the pause panel and turns its buttons into calls on the scene beneath, m_playScene. The
 * sound and music switches act at once, while exit and retry go through askOnTap and act only
 * after a yes. Going on leads to setPaues(false), which also removes the panel and stops the time
 * limit. The scene starts that limit for online games, and when it runs out the match is left for
 * the menu. Without a scene, the buttons that need one do nothing.
 */
#include "play/PauseLayer.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "foundation/Widgets.h"
#include "play/Dialogs.h"
#include "play/PlayScene.h"

namespace {

// In seconds, as schedule takes it.
constexpr float longestOnlinePause = 20;

} // namespace

PauseLayer* PauseLayer::create(PlayScene* owner) {
    PauseLayer* layer = createInitialised<PauseLayer>();
    // The owner is set after init has run, so init must not use m_playScene.
    if (layer)
        layer->m_playScene = owner;
    return layer;
}

Scene* PauseLayer::scene() {
    return Scene::create(create(nullptr));
}

bool PauseLayer::init() {
    if (!QnLayer::init())
        return false;

    coverScreen(addDimmer(this));
    Sprite* panel = addSprite(this, "common/option_pop.webp", {360, 322});
    const auto add = [&](const char* frame, Vec2 position, ClickHandler PauseLayer::*onClick) {
        return addButton(panel, frame, position, {this, onClick});
    };
    // Both buttons of a switch share one place and one handler. refreshSwitches shows the one that
    // fits the setting.
    m_soundOnButton = add("common/slide_effecton.webp", {150, 440}, &PauseLayer::OnClick_Sound);
    m_soundOffButton = add("common/slide_effectoff.webp", {150, 440}, &PauseLayer::OnClick_Sound);
    m_musicOnButton = add("common/slide_bgmon.webp", {332, 440}, &PauseLayer::OnClick_Music);
    m_musicOffButton = add("common/slide_bgmoff.webp", {332, 440}, &PauseLayer::OnClick_Music);
    add("common/option_exit.webp", {238, 325}, &PauseLayer::OnClick_GameEnd);
    add("common/option_retry.webp", {238, 210}, &PauseLayer::OnClick_Retry);
    add("common/option_continue.webp", {238, 95}, &PauseLayer::OnClick_Continue);
    // Needs all four switch buttons, so it comes after they are made.
    refreshSwitches();
    return true;
}

// The switches

void PauseLayer::refreshSwitches() {
    // The settings are read from the app each time and not kept here, so a change made elsewhere
    // shows at the next refresh.
    showOneOf(m_soundOnButton, m_soundOffButton, appManager().getSoundOn());
    showOneOf(m_musicOnButton, m_musicOffButton, appManager().getMusicOn());
}

bool PauseLayer::OnClick_Sound(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // The tap itself is silent. The action plays the click after switching, so the new setting
    // decides whether it is heard.
    return onTap(event, inside, click_sound::none, [this] {
        AppManager& app = appManager();
        app.setSoundOn(!app.getSoundOn());
        // Heard only when the sound has just come on.
        app.playSoundEffect(click_sound::normal);
        refreshSwitches();
    });
}

bool PauseLayer::OnClick_Music(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, click_sound::none, [this] {
        AppManager& app = appManager();
        app.setMusicOn(!app.getMusicOn());
        // Tests the setting after it has been switched, so the track starts when the music has
        // just come on.
        if (app.getMusicOn())
            app.playBackgroundTrack(playSceneMusic);
        else
            app.stopBackgroundTrack();
        refreshSwitches();
    });
}

// The questions

bool PauseLayer::askOnTap(tagCLICK_EVENT_ID event, bool inside, std::string_view question,
                          const Callback<void()>& onYes) {
    // The scene is tested first, because some callers build onYes from a null m_playScene. The
    // action borrows question and onYes by reference, so it has to run before this method returns.
    return m_playScene && onTap(event, inside, [&] {
               makeQuestion(question, onYes, {this, &PauseLayer::popCancel})->show(this, dialogPosition);
           });
}

bool PauseLayer::OnClick_Retry(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return askOnTap(event, inside, "gameretry", {this, &PauseLayer::gameRetry});
}

bool PauseLayer::OnClick_GameEnd(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return askOnTap(event, inside, "gamegiveup", {m_playScene, &PlayScene::OnClick_Pause_GoGameEnd});
}

bool PauseLayer::OnClick_Stage(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return askOnTap(event, inside, "gamegiveup", {m_playScene, &PlayScene::OnClick_Pause_GoStage});
}

bool PauseLayer::OnClick_Menu(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return askOnTap(event, inside, "gamegiveup", {m_playScene, &PlayScene::OnClick_Pause_GoMenu});
}

// Runs after a yes. Offline the game starts again. Online one player cannot restart a shared
// match, so a running one is given up and a finished one is left alone.
void PauseLayer::gameRetry() {
    if (!m_playScene)
        return;
    m_playScene->hideEffectLayer();
    m_playScene->hideOppWaitEffect();
    // Must come before the restart or the give-up. A later resume would put the state from before
    // the pause over the new one.
    m_playScene->setPaues(false);
    if (!GameSetup::isOnlineGame()) {
        m_playScene->restartGame();
    } else if (m_playScene->isMatchUnderWay()) {
        // The same order as when the app goes to the background: the loss is settled here, then
        // the opponent is told.
        m_playScene->setMyGiveup();
        m_playScene->sendGiveup();
    }
}

// Going on

bool PauseLayer::OnClick_Continue(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, [this] { OnClick_Hide_End(); });
}

bool PauseLayer::OnClick_Hide(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int tag, bool inside) {
    return OnClick_Continue(sender, touch, event, tag, inside);
}

void PauseLayer::OnClick_Hide_End() {
    if (m_playScene)
        m_playScene->setPaues(false);
}

void PauseLayer::pauseEndTimer(float) {
    // schedule repeats, so the timer has to remove itself to run only once.
    unschedule(&PauseLayer::pauseEndTimer);
    OnClick_Hide_End();
}

// The time limit

void PauseLayer::startTimeLimit() {
    // Counts from this call and repeats until it is stopped. setPaues and onPause start it, and
    // both resuming and coming back to the foreground stop it.
    schedule(&PauseLayer::pauseCheckTimer, longestOnlinePause);
}

void PauseLayer::stopTimeLimit() {
    unschedule(&PauseLayer::pauseCheckTimer);
}

void PauseLayer::pauseCheckTimer(float) {
    // Stops the repeats first, so the match is left only once.
    stopTimeLimit();
    if (!m_playScene || !GameSetup::isOnlineGame())
        return;
    toast(appManager().getMessageText("pausegametimeerror"));
    // A match under way is counted as lost here, before the menu replaces the scene.
    m_playScene->leaveMatch();
    m_playScene->loadMenu(this);
}
