/*
 * Covers the current scene while the next one's sprite sheets load, then switches to it. loadScene
 * puts the layer on the caller's stack and starts the load in AppManager; readLoadingThread, a
 * timer callback despite its name, polls until the sheets are complete or the time is up. Success
 * goes on to loadEnd, which makes and shows the scene, while a timeout runs the caller's callback
 * instead.
 */
#include "app/LoadingLayer.h"

#include "app/AppManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "foundation/Widgets.h"

namespace {

constexpr std::uint8_t overlayOpacity = 196;
constexpr float pollSeconds = 0.1f;
constexpr float timeoutSeconds = 60;

} // namespace

LoadingLayer* LoadingLayer::create() {
    return createInitialised<LoadingLayer>();
}

Scene* LoadingLayer::scene() {
    return Scene::create(create());
}

bool LoadingLayer::init() {
    if (!QnLayer::init(Rgba{0, 0, 0, overlayOpacity}))
        return false;
    coverScreen(this);
    return true;
}

void LoadingLayer::loadScene(QnLayer* parent, int sceneId, Callback<void()> onTimeout) {
    if (!parent || (sceneId != SCENE_MENU && sceneId != SCENE_PLAY) || sceneId == getSceneId())
        return;
    // Has to come before the new state is set, because it resets m_sceneId and takes the layer off
    // any earlier owner.
    leaveOwner();
    startSpinner();
    m_owner = parent;
    m_onTimeout = std::move(onTimeout);
    m_sceneId = sceneId;
    m_bEnded = false;
    m_bFinished = false;
    setInputEnabled(true);
    parent->addLayer(this, true, 0);
    startLoadingThread();
}

void LoadingLayer::startSpinner() {
    if (!m_spinner) {
        m_spinner = addSprite(this, "common/loading.webp", screenCentre);
        m_spinner->setOpacity(overlayOpacity);
    }
    // The spinner is kept between loads; without this, a second load would add another spin to the
    // first.
    m_spinner->stopAllActions();
    m_spinner->runAction(spinForever());
}

void LoadingLayer::startLoadingThread() {
    m_waitTime = 0;
    m_bLoaded = false;
    unschedule(&LoadingLayer::readLoadingThread);
    appManager().loadResource(m_sceneId == SCENE_PLAY ? AppManager::RESOURCES_PLAY
                                                      : AppManager::RESOURCES_MENU);
    schedule(&LoadingLayer::readLoadingThread, pollSeconds);
}

bool LoadingLayer::checkLoading() {
    const bool loaded = appManager().checkLoadResourceEnd();
    if (loaded)
        m_bLoaded = true;
    return loaded;
}

void LoadingLayer::readLoadingThread(float dt) {
    if (m_bFinished)
        return;
    if (checkLoading() || m_bLoaded) {
        stopPolling();
        m_touchListener->setEnabled(true);
        loadEnd();
        return;
    }

    m_touchListener->setEnabled(false);
    m_waitTime += dt;
    // At 0.1 s a poll, this takes about 600 polls.
    if (m_waitTime > timeoutSeconds) {
        logError("The next scene's sprite sheets did not load within {} seconds", timeoutSeconds);
        stopPolling();
        // Leaving the owner's stack also gives the owner its input back, even if it had switched it off.
        leaveOwner();
        // The callback is moved out before it runs, so it runs once and may itself call loadScene
        // with a new one.
        std::exchange(m_onTimeout, {})();
    }
}

void LoadingLayer::loadEnd() {
    if (m_bEnded || m_sceneId == SCENE_NONE)
        return;
    m_bEnded = true;
    const SceneMakers& makers = appManager().m_sceneMakers;
    // Chosen before leaveOwner, which resets m_sceneId.
    const SceneMakers::Maker make = m_sceneId == SCENE_PLAY ? makers.play : makers.menu;
    leaveOwner();
    if (Scene* next = make ? make() : nullptr)
        Engine::get().replaceScene(next, sceneFadeSeconds);
    else
        logError("The next scene could not be made");
}

void LoadingLayer::onExit() {
    QnLayer::onExit();
    // The owner may be leaving the screen in the middle of a load, which ends that load.
    stopPolling();
    m_sceneId = SCENE_NONE;
}

void LoadingLayer::stopPolling() {
    unschedule(&LoadingLayer::readLoadingThread);
    // Makes readLoadingThread return at once, should it still be called.
    m_bFinished = true;
}

void LoadingLayer::leaveOwner() {
    m_sceneId = SCENE_NONE;
    // m_owner is emptied before the removal, so a repeated call removes nothing.
    if (QnLayer* owner = std::exchange(m_owner, {}).get())
        owner->removeLayer(this);
}
