/*
 * Checks the loading overlay, which covers the layer that asked, waits for the sprite sheets and
 * then builds the scene wanted. The scene makers are replaced by ones that note their name and
 * return an empty scene, so the list of names shows which scenes were built and in what order. The
 * tests follow the overlay through repeated, competing, abandoned and timed-out requests, then
 * turn to the worker threads and the poll for the agreement.
 */
#include "app/LoadingLayer.h"
#include "app/WorkerThreads.h"
#include "engine/graphics/Sprite.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Loading : public testing::Test {
protected:
    // The members are built before this body runs, so the app manager already exists here. The
    // inner lambda copies name, because it is called long after maker has returned.
    Loading() {
        const auto maker = [this](const char* name) {
            return [this, name] {
                made.push_back(name);
                return Scene::create();
            };
        };
        appManager().m_sceneMakers = {
            .menu = maker("menu"), .play = maker("play"), .agreement = maker("agreement")};
    }

    QnLayer* showLayer() { return game.show(createInitialised<QnLayer>()); }

    GameHarness game;
    // Must stay below game, whose construction creates the app manager that owns this overlay. One
    // overlay serves all the requests in a test.
    LoadingLayer& overlay = *appManager().m_loadingLayer;
    std::vector<std::string> made;
};

TEST_F(Loading, ADoubleTapLoadsOnceAndTheOverlayServesAgain) {
    for (const int sceneId : {LoadingLayer::SCENE_PLAY, LoadingLayer::SCENE_PLAY, LoadingLayer::SCENE_MENU}) {
        // The reference keeps the layer alive after its scene has been replaced, so that isRunning
        // can still be asked at the end of the round.
        const RefPtr<QnLayer> asker = showLayer();
        overlay.loadScene(asker, sceneId);
        // The second tap must neither add another child nor build another scene.
        overlay.loadScene(asker, sceneId);
        EXPECT_EQ(asker->getChildren().size(), 1u);
        EXPECT_FALSE(asker->isTouchEnabled());
        game.stepFrames(3);
        const Sprite* spinner = game.findSprite("common/loading.webp");
        ASSERT_NE(spinner, nullptr);
        EXPECT_TRUE(spinner->hasActions());
        game.run(1);
        EXPECT_FALSE(asker->isRunning());
    }
    EXPECT_THAT(made, ElementsAre("play", "play", "menu"));
}

TEST_F(Loading, ARequestForAnotherSceneTakesTheOverlayOver) {
    QnLayer* scene = showLayer();
    QnLayer* dialog = createInitialised<QnLayer>();
    scene->addLayer(dialog, false, 0);
    overlay.loadScene(dialog, LoadingLayer::SCENE_PLAY);
    // The later request wins: the overlay moves from the dialog to the scene below it, and just
    // the menu gets built.
    overlay.loadScene(scene, LoadingLayer::SCENE_MENU);
    EXPECT_THAT(dialog->getChildren(), IsEmpty());
    EXPECT_EQ(overlay.getParent(), scene);
    game.run(1);
    EXPECT_THAT(made, ElementsAre("menu"));
}

TEST_F(Loading, TheOverlayIsIdleAgainWhenItsParentGoesAway) {
    const RefPtr<QnLayer> leftBehind = showLayer();
    overlay.loadScene(leftBehind, LoadingLayer::SCENE_MENU);
    // Showing another layer takes the overlay's parent off the stage. The pending request must
    // lapse, or the menu would open over the new layer.
    showLayer();
    EXPECT_EQ(overlay.getSceneId(), LoadingLayer::SCENE_NONE);

    overlay.loadScene(createInitialised<QnLayer>(),
                      LoadingLayer::SCENE_MENU); // Never shown, and soon destroyed.
    game.run(1);
    EXPECT_THAT(made, IsEmpty());

    // An abandoned request must not leave the overlay blocked for later ones.
    overlay.loadScene(showLayer(), LoadingLayer::SCENE_MENU);
    game.run(1);
    EXPECT_THAT(made, ElementsAre("menu"));
}

TEST_F(Loading, AnInvitationLoadsTheMenuUnlessItIsShowing) {
    appManager().setMainLayer(showLayer());
    appManager().m_bMenuActive = true;
    game.deliver("googleinviteed");
    game.run(1);
    EXPECT_THAT(made, IsEmpty());

    appManager().m_bMenuActive = false;
    game.deliver("googleinviteed");
    game.run(1);
    EXPECT_THAT(made, ElementsAre("menu"));
    EXPECT_EQ(game.host().count("hideAd") + game.host().count("hideMidAd"), 2);
}

TEST_F(Loading, AfterAMinuteWithoutTheSheetsTheAskerTakesInputAgain) {
    QnLayer* asker = showLayer();
    // The asker shut off its own input before asking, and the timeout must turn it on again all
    // the same.
    asker->setInputEnabled(false);
    int timeouts = 0;
    overlay.loadScene(asker, LoadingLayer::SCENE_PLAY, {asker, [&] { ++timeouts; }});
    game.stepFrames(3);
    // Taking the sheet away once loading has begun leaves the overlay waiting. At just over 59
    // seconds the asker is still blocked; two seconds later the wait has ended.
    game.engine().spriteFrames().removeSheet("game.plist");
    game.run(59);
    EXPECT_FALSE(asker->isTouchEnabled());
    game.run(2);
    EXPECT_TRUE(asker->isTouchEnabled());
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(overlay.getParent(), nullptr);
    EXPECT_THAT(made, IsEmpty());

    // After a timeout the same request can be made again and now succeeds.
    overlay.loadScene(asker, LoadingLayer::SCENE_PLAY);
    game.run(1);
    EXPECT_THAT(made, ElementsAre("play"));
}

TEST_F(Loading, WorkerThreadsAndTheAgreementPoll) {
    LoadingThread thread;
    thread._init(&overlay);
    EXPECT_FALSE(thread.isDone());
    ASSERT_TRUE(thread.StartThread());
    // Both flags are read straight after this call, so the work has to be finished when Close
    // returns.
    thread.Close();
    EXPECT_TRUE(thread.isDone() && thread.isOk());

    AppManager& manager = appManager();
    Scheduler& scheduler = game.engine().scheduler();
    manager.startPauseThread();
    manager.stopPauseThread();
    manager.startNotice();
    manager.startNotice();
    scheduler.schedule(&manager, &AppManager::checkAndroidAgree, 0.1f);
    game.run(1);
    EXPECT_THAT(made, IsEmpty());
    // The poll runs ten times a second but builds nothing until the host has given this answer.
    NativeContinueGame(true);
    game.run(1);
    EXPECT_THAT(made, ElementsAre("agreement"));
    EXPECT_TRUE(scheduler.isScheduled(&manager, &AppManager::readNotice));
}

} // namespace
