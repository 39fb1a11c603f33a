/*
 * Shows the logo and decides when to move on and where to. A timer started after the entry
 * transition adds up the time and polls the consent manager, and once both conditions hold,
 * leave() opens the more-games wall or loads the menu. While it is on screen the layer is
 * registered as the app's main layer.
 */
#include "launch/Logo.h"

#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "app/bridge/HostCalls.h"
#include "engine/Engine.h"
#include "engine/graphics/TextureCache.h"
#include "foundation/Widgets.h"
#include "services/CrossManager.h"
#include "services/GdprManager.h"
#include "services/MoreManager.h"
#include "services/MoreScene.h"

namespace {

constexpr char logoSheet[] = "logo.plist";
constexpr float timerSeconds = 0.5f;
constexpr float shortestStay = 3.1f;

} // namespace

Scene* Logo::scene() {
    return Scene::create(createInitialised<Logo>());
}

Logo::Logo() {
    Engine::get().spriteFrames().addSheet(logoSheet);
}

Logo::~Logo() {
    // The sprites go first, or they would keep the logo's texture in use.
    removeAllChildren(false);
    // The sheet holds the texture too, so it has to go before removeUnused can free it.
    Engine::get().spriteFrames().removeSheet(logoSheet);
    Engine::get().textures().removeUnused();
}

bool Logo::init() {
    if (!QnLayer::init())
        return false;
    place(this, Sprite::create(), screenCentre)->setTextureRect({0, 0, screenSize.width, screenSize.height});
    addSprite(this, "logo/logo_m.webp", screenCentre);
    reportScreen("LOGO");
    return true;
}

void Logo::onEnterTransitionFinished() {
    QnLayer::onEnterTransitionFinished();
    schedule(&Logo::timer, timerSeconds);
    appManager().setMainLayer(this);
    appManager().m_bLogoActive = true;
}

void Logo::onExitTransitionStarted() {
    QnLayer::onExitTransitionStarted();
    unschedule(&Logo::timer);
    // The next scene may already have registered its own layer, which must not be cleared.
    if (appManager().getMainLayer() == this)
        appManager().setMainLayer(nullptr);
    appManager().m_bLogoActive = false;
}

void Logo::timer(float dt) {
    m_elapsed += dt;
    // The test runs only on ticks: at exactly 0.5 seconds each, six give 3.0, so the logo leaves
    // on the seventh at 3.5.
    if (m_elapsed >= shortestStay && !m_bLeaving && GdprManager::getInstance()->getConsentProcessEnd())
        leave();
}

void Logo::leave() {
    m_bLeaving = true;
    m_touchListener->setEnabled(false);
    AppManager& manager = appManager();
    // onLaunch has already raised the play count, so a count of 1 is the first launch, which goes
    // straight to the menu.
    if (!manager.m_bLoginInvited && manager.getPlayCnt() > 1 && MoreManager::getInstance()->isMoreViewOk()) {
        Engine::get().replaceScene(MoreScene::scene(), sceneFadeSeconds);
        CrossManager::getInstance()->setCrossCDNEnable(false);
        return;
    }
    // Clearing the flag is enough for another try: the elapsed time is already past the limit, so
    // the next tick calls leave() again.
    const auto askAgain = [this] { m_bLeaving = false; };
    manager.m_loadingLayer->loadScene(this, LoadingLayer::SCENE_MENU, {this, askAgain});
}
