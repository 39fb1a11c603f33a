/*
 * Shows the consent question at start-up and leads on to the logo scene or out of the game. With a
 * known country the pop-up appears at once. Without one a waiting picture covers the screen while
 * a timer polls GdprManager for the result of the address check. The check itself has to be
 * started elsewhere, before that timer first runs.
 */
#include "services/GdprScene.h"

#include "app/AppManager.h"
#include "engine/Engine.h"
#include "foundation/Widgets.h"
#include "services/GdprManager.h"
#include "services/GdprPopLayer.h"

namespace {

constexpr Rgba waitColor{128, 128, 128, 255};
constexpr float fadeSeconds = 0.1f;

} // namespace

GdprScene* GdprScene::create() {
    return createInitialised<GdprScene>();
}

Scene* GdprScene::scene() {
    return Scene::create(create());
}

bool GdprScene::init() {
    if (!QnLayer::init())
        return false;
    const GdprManager* consent = GdprManager::getInstance();
    if (consent->hasNoCountry()) {
        m_waitLayer = place(this, ColorLayer::create(waitColor), {0, 0});
        // Stays hidden when no check is running, so the waiting picture does not flash up before
        // the scene moves on.
        m_waitLayer->setVisible(consent->isIpCheckPending());
        addSpriteFile(m_waitLayer, "gdpr/loading.webp", screenCentre)->runAction(spinForever());
    } else {
        addGdrpPopup();
    }
    return true;
}

void GdprScene::onEnterTransitionFinished() {
    QnLayer::onEnterTransitionFinished();
    // Polling waits for the transition to end, so the timer cannot replace this scene while it is
    // still coming in. Without a wait layer the pop-up is already there and nothing needs polling.
    if (m_waitLayer)
        schedule(&GdprScene::timer, 1.0f / 60);
}

void GdprScene::onExitTransitionStarted() {
    QnLayer::onExitTransitionStarted();
    unschedule(&GdprScene::timer);
}

void GdprScene::timer(float) {
    const GdprManager* consent = GdprManager::getInstance();
    if (consent->isIpCheckPending()) {
        m_waitLayer->setVisible(true);
        return;
    }
    // The result is final, so polling stops before it is acted on; another tick would add a second
    // pop-up or replace the scene again.
    unschedule(&GdprScene::timer);
    if (consent->isPopUpDue()) {
        m_waitLayer->setVisible(false);
        addGdrpPopup();
    } else {
        goToLogo();
    }
}

void GdprScene::addGdrpPopup() {
    GdprPopLayer* popUp = GdprPopLayer::createWithText("gdpr/title_gdpr.webp", 330, "gdpr/content_gdpr.webp",
                                                       {this, &GdprScene::onClick_DetailView});
    popUp->addOkBtn("gdpr/bt_agree_a.webp", 338, 130, {this, &GdprScene::onClick_Agree_Start});
    // No No callback is set, so the back key falls through to this one. The close button stays
    // hidden, as init left it.
    popUp->setHideClickFunc({this, &GdprScene::onClick_NoAgree_End});
    addLayer(popUp, true, 0);
}

void GdprScene::onClick_DetailView() {
    GdprManager::getInstance()->goDetailView();
}

void GdprScene::onClick_Agree_Start() {
    GdprManager::getInstance()->setAgree();
    goToLogo();
}

void GdprScene::onClick_NoAgree_End() {
    // Nothing is stored, so the question is still open at the next start.
    Engine::get().quit();
}

void GdprScene::goToLogo() {
    Engine::get().replaceScene(appManager().m_sceneMakers.logo(), fadeSeconds);
}

void GdprScene::onKeyReleased(KeyCode key, Event*) {
    if (isBackKey(key) && !GdprManager::getInstance()->isIpCheckPending())
        Engine::get().quit();
}
