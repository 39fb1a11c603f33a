/*
 * Drives a QNZoomScrollView with simulated touches and checks where its content ends up after
 * drags, flicks and pinches. The fixture places a view on the empty screen and moves its content
 * to the middle, and each test then compares exact offsets and scales.
 */
#include "WidgetTest.h"

#include "foundation/QNZoomScrollView.h"
#include "foundation/Widgets.h"

namespace {

class ZoomView : public WidgetTest {
protected:
    ZoomView() {
        view->setContentSize({400, 400});
        view->setInnerContainerSize({1000, 1000});
        view->setDirection(ScrollView::Direction::Both);
        view->setBounceEnabled(true);
        // A view of 400 over content of 1000 lets each offset run from -600 to 0, so -300 is the
        // middle.
        view->checkBoardPosition({-300, -300});
    }

    /// Lands two fingers, spreads them to each distance in turn, and lifts them.
    void pinch(std::initializer_list<float> distances) {
        // The first finger stays at x 10 and the second lies to its right, so the gap between them
        // equals the distance.
        const auto send = [this](TouchPhase phase, float distance) {
            engine().events().dispatchTouches(
                *engine().getRunningScene(), phase,
                {{.id = 0, .location = {10, 200}}, {.id = 1, .location = {10 + distance, 200}}});
        };
        send(TouchPhase::Began, 10);
        for (const float distance : distances)
            send(TouchPhase::Moved, distance);
        send(TouchPhase::Ended, 10);
    }

    QNZoomScrollView* view = place(screen, QNZoomScrollView::create(), {0, 0});
};

TEST_F(ZoomView, ADragPansButNeverPullsAnEdgeIntoView) {
    touchDown({200, 200});
    touchMove({250, 100});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-250, -400));
    touchMove({700, -300});
    // The finger is now 500 right and 500 down from its start: -300 + 500 stops at 0 and -300 -
    // 500 stops at -600.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
}

TEST_F(ZoomView, AFlickCoastsUntilItIsMovedByHand) {
    drag({200, 200}, {200, 180}, 4);
    const float released = view->getInnerContainerPosition().y;
    stepFrames(3);
    const Vec2 coasted = view->getInnerContainerPosition();
    EXPECT_LT(coasted.y, released);
    view->moveInnerPosition({1000, 0});
    // Any coasting left over would change y during this run.
    run(1);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, coasted.y));
}

TEST_F(ZoomView, ADragMayStartOnAButtonOfTheContent) {
    addFrame("stage");
    int taps = 0;
    // With the content at -300, a button at 500 in it lies under the touch at 200.
    addButton(view->getInnerContainer(), "stage", {500, 500}, screen->tapHandler([&] { ++taps; }));
    tap({200, 200});
    EXPECT_EQ(taps, 1);
    touchDown({200, 200});
    touchMove({200, 220});
    EXPECT_EQ(view->getInnerContainerPosition().y, -280);

    view->setZoomScrollTouchEnabled(false);
    touchMove({200, 240});
    EXPECT_EQ(view->getInnerContainerPosition().y, -280);
}

TEST_F(ZoomView, APinchZoomsAboutTheCentreWithinItsBounds) {
    pinch({100, 300});
    EXPECT_EQ(view->getZoom(), 1);

    view->setMaxZoom(2);
    pinch({100, 200});
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getScaleX(), 1.5f);
    EXPECT_EQ(view->getInnerContainerSize(), (Size{1500, 1500}));
    // The content point under the view's centre is 200 + 300 = 500; at 1.5 it is 750, and 200 -
    // 750 = -550.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-550, -550));
    pinch({380});
    EXPECT_FLOAT_EQ(view->getZoom(), 1.5f) << "the first step of a new pinch";
    pinch({20, 380});
    EXPECT_EQ(view->getZoom(), 2);
}

TEST_F(ZoomView, SmallContentPushedBackRestsAtTheFarEdge) {
    view->setInnerContainerSize({100, 100});
    // Content of 100 leaves 300 free: the negative x goes to 300, the positive y to 0.
    view->checkBoardPosition({-1, 1});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(300, 0));
}

} // namespace
