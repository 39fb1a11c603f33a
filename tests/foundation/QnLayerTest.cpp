/*
 * Checks how touches and the back key travel through stacked layers, and tests helpers that pause,
 * hit-test and scale nodes. Probes share one log and add their letter when they hear something, so
 * the order of letters is the order of delivery. Input starts at the top layer and goes down until
 * a modal layer has had it. The owner lies beneath the layers added to it.
 */
#include "WidgetTest.h"

#include "foundation/Widgets.h"

namespace {

/// Writes its letter into the log for a touch (lower case), the back key (upper case) or a removal ('-').
class Probe : public QnLayer {
public:
    // Calls init itself, so a probe is ready as soon as it is constructed. The log is kept by
    // reference and must outlive the probe.
    Probe(char letter, std::string& log) : m_letter(letter), m_log(log) { init(); }

    void onTouchesBegan(const Touches&, Event*) override { m_log += m_letter; }
    void onKeyReleased(KeyCode key, Event*) override {
        if (isBackKey(key))
            m_log += static_cast<char>(std::toupper(m_letter));
    }
    void onRemovedLayer() override { m_log += '-'; }

private:
    char m_letter;
    std::string& m_log;
};

class LayerStack : public WidgetTest {
protected:
    // Taps first and presses back second, so the answer has the touch order in lower case followed
    // by the key order in upper case. Clearing the log drops the '-' of earlier removals.
    std::string whoHears() {
        log.clear();
        tap(screenCentre);
        pressBack();
        return log;
    }

    Probe* push(char letter, bool modal) {
        auto* layer = makeAutoreleased<Probe>(letter, log);
        owner->addLayer(layer, modal, 0);
        return layer;
    }

    // Declared before owner, whose initialiser hands out a reference to it.
    std::string log;
    Probe* owner = show(makeAutoreleased<Probe>('o', log));
};

TEST_F(LayerStack, InputReachesDownToTheTopmostModalLayer) {
    // A layer is not among its own added layers, so it cannot remove itself this way.
    EXPECT_FALSE(owner->removeLayer(owner));
    push('a', false);
    EXPECT_EQ(whoHears(), "aoAO");
    Probe* b = push('b', true);
    Probe* c = push('c', false);
    Probe* d = push('d', true);
    EXPECT_EQ(whoHears(), "dD");
    owner->removeLayer(d);
    // With d gone, c hears first and lets input through to b, which is modal and stops it before a
    // and the owner.
    EXPECT_EQ(whoHears(), "cbCB");
    // True although the top layer c is not modal: a modal layer further down is enough.
    EXPECT_TRUE(owner->isUpLayerExistAndModal());
    owner->removeLayer(b);
    EXPECT_EQ(whoHears(), "caoCAO");
    EXPECT_FALSE(owner->isUpLayerExistAndModal());
    owner->removeLayer(c);
    EXPECT_EQ(whoHears(), "aoAO");
}

TEST_F(LayerStack, ALayerQueuedTwiceIsRemovedOnceEvenWhileItsOwnerIsPaused) {
    push('a', false);
    const WeakRef<Probe> dialog = push('d', true);
    // The queued removal must go through even though the owner's own scheduling stands still.
    owner->pause();
    owner->removeLayerLater(dialog.get());
    owner->removeLayerLater(dialog.get());
    EXPECT_TRUE(dialog->isRunning());
    stepFrames(2);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(log, "-");
    EXPECT_EQ(whoHears(), "aoAO");
}

TEST_F(LayerStack, TheBackKeyIsIgnoredOnceTheSceneStartsToLeave) {
    engine().replaceScene(Scene::create(), 1);
    // The change takes 1 s, so after two frames the old scene is still there to receive the key.
    stepFrames(2);
    pressBack();
    EXPECT_EQ(log, "");
}

TEST_F(WidgetTest, PausingDescendantsLeavesTheNodeItselfRunning) {
    // Two levels down, so pausing has to reach beyond direct children.
    Node* grandchild = addGroup(addGroup(screen));
    screen->runAction(spinForever());
    grandchild->runAction(spinForever());
    childAllPauseActionScheduler(screen);
    run(0.25f);
    EXPECT_NEAR(screen->getRotation(), -90, 7);
    EXPECT_EQ(grandchild->getRotation(), 0);
    childAllResumeActionScheduler(screen);
    // The spin makes a quarter turn in 0.25 s. Having stood at 0 while paused, the grandchild
    // reaches -90 only now.
    run(0.25f);
    EXPECT_NEAR(grandchild->getRotation(), -90, 7);
}

TEST_F(WidgetTest, OnlyFlaggedVisibleNodesContainATouch) {
    addFrame("leaf");
    Node* group = place(screen, Node::create(), {100, 200});
    Sprite* leaf = addSprite(group, "leaf", {10, 10});
    // The leaf is at {110, 210} on the screen. This touch is 45 to the right of that and inside;
    // the next is 55 to the right and outside.
    const Touch on{.location = {155, 235}};
    const Touch off{.location = {165, 235}};
    EXPECT_EQ(getParentPos(leaf), Vec2(100, 200));
    EXPECT_FALSE(childContainTouch(screen, &on));
    bool isTarget = true;
    // The node keeps a pointer to the local flag, so the flag has to live as long as the checks.
    leaf->setUserData(&isTarget);
    EXPECT_TRUE(childContainTouch(screen, &on));
    EXPECT_FALSE(childContainTouch(screen, &off));
    group->setVisible(false);
    // Asking the leaf itself does not help: a hidden parent rules it out.
    EXPECT_FALSE(childContainTouch(leaf, &on));
}

TEST_F(WidgetTest, ADimmerCoversTheScreenInsideAScaledLayer) {
    uiScale = {0.8f, 0.5f};
    QnLayer* scaled = show(createInitialised<QnLayer>(true));
    TouchSprite* dimmer = addDimmer(scaled);
    coverScreen(dimmer);
    // The layer is shrunk by uiScale, so the dimmer must undo that scale and offset for its 720 x
    // 1280 to land on the full screen.
    const Rect bounds = dimmer->getNodeToWorldTransform().bounds({0, 0, 720, 1280});
    EXPECT_EQ(scaled->getScaleY(), 0.5f);
    EXPECT_NEAR(bounds.x, 0, 0.01);
    EXPECT_NEAR(bounds.maxY(), 1280, 0.01);
}

TEST_F(WidgetTest, AScaleCanAddPointsToEitherSide) {
    const Node* node = Sprite::createWithSpriteFrame(addFrame("picture", 100, 60));
    // The added points are turned into a factor of the size: (100 + 50) / 100 = 1.5 and (60 - 15)
    // / 60 = 0.75.
    EXPECT_EQ(Vec2(getScaleXAdd(node, 50), getScaleYAdd(node, -15)), Vec2(1.5f, 0.75f));
}

} // namespace
