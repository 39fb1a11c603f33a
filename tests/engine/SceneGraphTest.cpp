/*
 * Drives the scene graph through a Harness and checks lifecycle callbacks, transforms, actions,
 * touch dispatch and scrolling. Test nodes and listeners append words or letters to one shared
 * string, story, so a single comparison checks both what happened and in which order. Tests build
 * nodes under root, then advance time or send touches. The scrolling tests reuse the fixture with
 * a view that logs its events in a list.
 */
#include "engine/scene/Input.h"
#include "engine/ui/ScrollView.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace {

class SceneGraph : public testing::Test, public Harness {
protected:
    /// Writes what happens to it into the test's story.
    struct Witness : Node {
        explicit Witness(std::string& to) : story(to) {}
        // Node's own handler runs first, so the word is added after the base class has done its
        // part.
        void onEnter() override { Node::onEnter(), story += "enter "; }
        void onEnterTransitionFinished() override { Node::onEnterTransitionFinished(), story += "entered "; }
        void onExitTransitionStarted() override { Node::onExitTransitionStarted(), story += "leaving "; }
        void onExit() override { Node::onExit(), story += "exit "; }
        void update(float) override { ++updates; }

        std::string& story;
        int updates = 0;
    };

    // The body runs while story still exists, whereas the Harness base is destroyed after it.
    // Nodes and listeners that outlived this point would refer to a dead string.
    ~SceneGraph() override { stopEngine(); }

    Node* add(Node* parent, int zOrder = 0) {
        Node* node = Node::create();
        parent->addChild(node, zOrder);
        return node;
    }

    // Appends mark when a touch begins on node, then runs the optional callback. The returned
    // handle lets a test disable or remove the listener later.
    RefPtr<MultiTouchListener> listen(Node* node, char mark, std::function<void(Event*)> then = {}) {
        auto listener = makeRef<MultiTouchListener>();
        listener->onBegan = [=, this](const Touches&, Event* event) {
            story += mark;
            if (then)
                then(event);
        };
        engine().events().addListener(listener, node);
        return listener;
    }

    std::string story;
    Layer* root = show(Layer::create());
};

TEST_F(SceneGraph, AChildIsToldOfEnteringAndLeavingAndCleanupStopsItsWork) {
    const auto witness = makeRef<Witness>(story);
    Node* group = Node::create();
    group->addChild(witness);
    witness->scheduleUpdate();
    witness->runAction(act::moveBy(1, {60, 0}));
    // A parentless group has no other lasting owner, so this reference keeps it alive before it is
    // added and after each removal.
    const RefPtr<Node> held = group;
    stepFrames(5);
    EXPECT_EQ(witness->updates, 0) << "nothing runs outside the scene";

    root->addChild(group);
    stepFrames(10);
    // Passing false keeps the scheduled update and the action, so both resume when the group is
    // added again.
    group->removeFromParent(false);
    stepFrames(10);
    EXPECT_EQ(story, "enter entered leaving exit ");

    root->addChild(group);
    stepFrames(10);
    group->removeFromParent();
    root->addChild(group);
    stepFrames(10);
    // Frames count in the two stays before the cleaning removal, 10 + 10. The move covers 60 in a
    // second, so 20 frames at 60 per second give 20. The last 10 frames add nothing because
    // cleanup dropped the work.
    EXPECT_EQ(witness->updates, 20);
    EXPECT_NEAR(witness->getPositionX(), 20, 1e-3);
}

TEST_F(SceneGraph, NodesTurnClockwiseAboutTheirAnchorAndLayersScaleAboutTheirCentre) {
    root->setScale(0.5f);
    Node* node = add(root);
    node->setContentSize({100, 20});
    node->setAnchorPoint({0, 0.5f});
    node->setPosition(360, 640);
    node->setRotation(90);

    // The anchor is (0, 10) in the node, so the tip lies 100 to its right. A clockwise quarter
    // turn points that down and the layer's half scale makes it 50: 640 - 50 = 590.
    const Vec2 tip = node->convertToWorldSpace({100, 10});
    EXPECT_NEAR(tip.x, 360, 1e-3);
    EXPECT_NEAR(tip.y, 590, 1e-3);
    // The point is (4, -40) from the anchor, which undoes to (80, 18) inside the 100 by 20 node.
    // Two pixels further right gives a height of 22, just outside.
    EXPECT_TRUE(node->containsWorldPoint({364, 600}));
    EXPECT_FALSE(node->containsWorldPoint({366, 600}));
}

TEST_F(SceneGraph, SequencesAndRepeatsLoseNoTimeBetweenSteps) {
    Node* node = add(root);
    node->runAction(
        act::sequence(act::repeat(act::sequence(act::moveBy(0.01f, {1, 0}), act::delay(0.01f)), 25),
                      act::scaleTo(1, 3), act::call([&] { story += "done"; })));
    node->runAction(act::forever(act::rotateBy(0.4f, -360)));
    node->runAction(act::fadeTo(2, 55));
    // One big step must spill over between actions. The 25 repeats take 0.5 s, leaving half of the
    // scaling: 1 + 2 * 0.5 = 2. The spin makes 2.5 turns, read as -180, and the fade is halfway
    // from 255 to 55.
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    EXPECT_NEAR(node->getScaleY(), 2, 1e-3);
    EXPECT_NEAR(node->getRotation(), -180, 0.1);
    EXPECT_EQ(node->getOpacity(), 155);
    EXPECT_EQ(story, "");

    stepFrames(60);
    EXPECT_EQ(story, "done");
}

TEST_F(SceneGraph, AnActionMayRemoveItsNodeOrReplaceItself) {
    const WeakRef<Node> doomed = add(root);
    // Removing the node ends its sequence, so the call that follows must not run.
    doomed->runAction(act::sequence(act::removeSelf(), act::call([&] { story += "too late"; })));
    Node* node = add(root);
    // The callback stops the very action that is running it, then starts another. If the endless
    // action survived, hasActions would stay true.
    node->runAction(act::forever(act::call([&] {
        node->stopAllActions();
        node->runAction(act::moveTo(0, {5, 5}));
    })));
    stepFrames(3);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(story, "");
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_FALSE(node->hasActions());
}

// Higher z-order hears first, and a node's children come before it unless their z-order is
// negative. That gives a at 5, b in front of middle, c on middle itself and d behind it, where the
// event stops before root.
TEST_F(SceneGraph, TouchesGoFrontToBackUntilStopped) {
    Node* middle = add(root);
    listen(add(root, 5), 'a');
    listen(middle, 'c');
    listen(add(middle, -1), 'd', [](Event* event) { event->stopPropagation(); });
    listen(add(middle), 'b');
    listen(add(middle), '!')->setEnabled(false);
    listen(root, '!');
    tap(Vec2(1, 1));
    EXPECT_EQ(story, "abcd");
}

TEST_F(SceneGraph, AListenerMayChangeListenersAndNodesDuringAnEvent) {
    listen(add(root), 'z');
    const auto removed = listen(add(root), '!');
    Node* behind = add(root);
    listen(behind, '!');
    Node* front = add(root);
    // The callback removes its own node and still has a listener to add, so it must stay usable
    // until it returns.
    listen(front, 'a', [&](Event*) {
        engine().events().removeListener(removed);
        behind->removeFromParent();
        front->removeFromParent();
        listen(root, 'n');
    });
    step();
    tap(Vec2(1, 1));
    tap(Vec2(1, 1));
    // The first tap gives "az": the removed listeners stay silent and the one just added to root
    // waits. The second gives "zn".
    EXPECT_EQ(story, "azzn");
}

TEST_F(SceneGraph, ASwallowingListenerHidesOnlyTheFingersItFollows) {
    listen(root, 'b');
    auto left = makeRef<SingleTouchListener>();
    left->swallows = true;
    // The choice is made once, where the finger lands. The second drag starts at 600 and is
    // refused, so root hears it, and its later move into the left half does not bring onEnded.
    left->onBegan = [](Touch* touch, Event*) { return touch->location.x < 360; };
    left->onEnded = [&](Touch* touch, Event*) {
        story += std::to_string(static_cast<int>(touch->startLocation.x));
    };
    engine().events().addListener(left, add(root));

    drag({100, 100}, {600, 100});
    drag({600, 100}, {100, 100});
    EXPECT_EQ(story, "100b");
}

TEST_F(SceneGraph, AFingerThatLiftedUnseenIsCancelledWhenItLandsAgain) {
    auto listener = makeRef<MultiTouchListener>();
    const auto noting = [&](char phase) {
        // phase is copied because the outer call's parameter is gone by the time a touch arrives.
        return [&, phase](const Touches& touches, Event*) {
            story += fmt::format("{}{} ", phase, touches[0]->location.x);
        };
    };
    listener->onBegan = noting('b');
    listener->onEnded = noting('e');
    listener->onCancelled = noting('c');
    engine().events().addListener(listener, root);

    touchDown({1, 1});
    touchDown({2, 1}, 1);
    // The tap reuses the first finger, which is still down at 1, so that touch is cancelled at its
    // old place before the new one begins. The second finger is left alone.
    tap(Vec2(3, 1));
    EXPECT_EQ(story, "b1 b2 c1 b3 e3 ");
}

class Scrolling : public SceneGraph {
protected:
    Scrolling() {
        view->setContentSize({720, 1000});
        view->setInnerContainerSize({720, 5000});
        view->setListener({root, [this](Ref*, ScrollView::EventType type) { events.push_back(type); }});
        root->addChild(view);
    }

    float y() const { return view->getInnerContainerPosition().y; }
    // Gives false if the view is still moving when the limit of 5 runs out.
    bool settle() {
        return runUntil([this] { return !view->isAutoScrolling(); }, 5);
    }

    ScrollView* view = ScrollView::create();
    std::vector<ScrollView::EventType> events;
};

TEST_F(Scrolling, AFlickCoastsAndAHeldDragDoesNot) {
    touchDown({300, 900});
    touchMove({100, 600});
    // Resting before the lift takes away the speed, so the view stops exactly 300 down. The
    // sideways 200 is ignored.
    run(0.5f);
    touchUp({100, 600});
    ASSERT_TRUE(settle());
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    EXPECT_THAT(events, testing::ElementsAre(ScrollView::EventType::ContainerMoved,
                                             ScrollView::EventType::AutoScrollEnded));

    drag({300, 900}, {300, 600});
    ASSERT_TRUE(settle());
    // The two drags account for -600, so passing -1000 needs coasting.
    EXPECT_LT(y(), -1000);
    EXPECT_EQ(events.back(), ScrollView::EventType::AutoScrollEnded);
}

TEST_F(Scrolling, OnlyABouncingViewOvershootsAndItSpringsBack) {
    // Both passes begin at 0, one end of the range, because the first must settle there before the
    // second pulls.
    for (bool bounce : {false, true}) {
        view->setBounceEnabled(bounce);
        drag({300, 100}, {300, 500});
        EXPECT_EQ(y() > 0, bounce);
        ASSERT_TRUE(settle());
        EXPECT_EQ(y(), 0);
    }
}

TEST_F(Scrolling, TakesNoDragFromOutsideOrWhileDisabledOrHidden) {
    // This starts above the 1000 high view and ends inside it, so the starting point decides.
    drag({300, 1100}, {300, 500});
    view->setEnabled(false);
    drag({300, 900}, {300, 500});
    view->setEnabled(true);
    // Hiding the parent must be enough, and the view is enabled again first so that visibility
    // alone is tested.
    root->setVisible(false);
    drag({300, 900}, {300, 500});
    EXPECT_EQ(y(), 0);
}

} // namespace
