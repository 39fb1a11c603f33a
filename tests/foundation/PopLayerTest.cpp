/*
 * Opens message boxes over the fixture's screen, leaves them by button, close button or back key,
 * and checks which callbacks ran and whether the box went away. Callbacks append a letter to ran,
 * so the string shows both the choice and the order. A closed box is removed in a later frame,
 * which is why the tests step before they look for it.
 */
#include "WidgetTest.h"

#include "engine/io/Files.h"
#include "foundation/PopLayer.h"
#include "foundation/Widgets.h"
#include "support/SolidPng.h"

namespace {

using testing::ElementsAre;

class PopUp : public WidgetTest {
protected:
    PopUp() {
        addFrame("nopolygon/popup_01.webp", 672, 412);
        for (const char* name : {"common/bt_close.webp", "common/bt_o.webp", "common/bt_x.webp", "ok"})
            addFrame(name);
    }

    // The handler names screen as its target, so it runs only while screen is alive.
    PopLayer::Handler note(char letter) {
        return {screen, [this, letter] { ran += letter; }};
    }

    PopLayer* openWithEveryButton() {
        PopLayer* box = PopLayer::create();
        box->addYesBtnFrame(PopLayer::yesFrame, 500, 82, note('y'));
        box->addNoBtnFrame(PopLayer::noFrame, 150, 82, note('n'));
        box->addOkBtnFrame("ok", 330, 82, note('o'));
        box->setHideClickFunc(note('h'));
        box->setNoClickFunc(note('!'));
        box->show(screen, screenCentre);
        return box;
    }

    std::string ran;
};

TEST_F(PopUp, EachWayOutRunsItsCallbacksAndCloses) {
    // The back key runs two callbacks: the "no" one, then the one for hiding. Once hide_Back_Btn
    // has been called, the second is the "ok" one instead.
    const std::pair<std::function<void(PopLayer*)>, std::string> ways[] = {
        {[&](PopLayer*) { tapPicture(PopLayer::yesFrame); }, "y"},
        {[&](PopLayer*) { tapPicture(PopLayer::noFrame); }, "n"},
        {[&](PopLayer*) { tapPicture("ok"); }, "o"},
        {[&](PopLayer*) { tapPicture("common/bt_close.webp"); }, "h"},
        {[&](PopLayer*) { pressBack(); }, "nh"},
        {[&](PopLayer* box) { box->hide_Back_Btn(), pressBack(); }, "no"},
    };
    for (const auto& [leave, expected] : ways) {
        ran.clear();
        const WeakRef<PopLayer> box = openWithEveryButton();
        // The layer below takes no touches while the box is open and gets them back once it has
        // gone.
        EXPECT_FALSE(screen->isTouchEnabled());
        leave(box.get());
        stepFrames(2);
        EXPECT_EQ(ran, expected);
        EXPECT_FALSE(box);
        EXPECT_TRUE(screen->isTouchEnabled());
    }
    // Four of the six ways are taps on a button, and they account for the four sounds. The back
    // key is silent.
    EXPECT_THAT(sounds, ElementsAre("BTN_CLICK", "BTN_CLICK", "BTN_CLICK", "BTN_CLICK_ERROR"));
}

TEST_F(PopUp, ButtonsFromFilesAnswerAsTheirKind) {
    const std::string picture = dataDirectory() + "button.png";
    ASSERT_TRUE(writeFileAtomically(picture, solidPng(100, 60)));
    for (const float x : {100.f, 300.f, 500.f}) {
        PopLayer* box = PopLayer::create();
        box->addYesBtn(picture, 100, 82, note('y'));
        box->addNoBtn(picture, 300, 82, note('n'));
        box->addOkBtn(picture, 500, 82, note('o'));
        // Centring the box on half its own size puts its lower left corner at 0, 0, so button
        // positions in the panel are also screen positions for tap.
        box->show(screen, box->getPopSize().centre());
        tap(Vec2(x, 82));
        stepFrames(2);
    }
    EXPECT_EQ(ran, "yno");
}

// The close button asks an owner layer to remove the box. As the root of a scene it has none, so
// it stays.
TEST_F(PopUp, ABoxThatIsASceneHasNobodyToRemoveIt) {
    show(PopLayer::scene());
    tapPicture("common/bt_close.webp");
    stepFrames(2);
    EXPECT_TRUE(find<PopLayer>());
}

TEST_F(PopUp, TwoTapsInOneFrameBothCount) {
    PopLayer::createQuestion("Sure?", note('y'))->show(screen, {360, 320});
    const Touch finger{.location = centreOf(*findSprite(PopLayer::yesFrame))};
    // The 672 x 412 panel centred on {360, 320} starts at {24, 114}. The button is at {504, 82}
    // inside it, which gives {528, 196}.
    EXPECT_EQ(finger.location, Vec2(528, 196));
    // All four phases are dispatched without a frame between them. Removal waits for a later
    // frame, so the box is still there for the second tap and its callback runs twice.
    for (const TouchPhase phase :
         {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended})
        engine().events().dispatchTouches(*engine().getRunningScene(), phase, {finger});
    stepFrames(2);
    EXPECT_EQ(ran, "yy");
    EXPECT_FALSE(find<PopLayer>());
}

TEST_F(PopUp, OnlyTheTopmostBoxAnswersTheBackKey) {
    PopLayer::createNotice("First", note('1'))->show(screen, screenCentre);
    PopLayer::createNotice("Second", note('2'))->show(screen, screenCentre);
    pressBack();
    stepFrames(2);
    EXPECT_EQ(ran, "2");
    EXPECT_TRUE(findLabel("First"));
}

TEST_F(PopUp, TheNoClickCallbackRunsOnlyOnALivingTarget) {
    // Removed directly, without a button or the back key, so the callback for leaving without a
    // click runs.
    screen->removeLayer(openWithEveryButton());
    step();
    EXPECT_EQ(ran, "!");

    openWithEveryButton();
    show(Layer::create()); // The target goes, and takes the box with it.
    EXPECT_EQ(ran, "!");
}

TEST_F(PopUp, TheMessageFollowsThePanel) {
    PopLayer* box = PopLayer::create();
    box->setPopSize(580, 500);
    EXPECT_EQ(box->getMessageLabel()->getPosition(), Vec2(290, 290));
    EXPECT_EQ(box->getMessageLabel()->getDimensions(), (Size{520, 0}));
    box->setMessagePositionX(-1);
    box->setMessagePositionY(1.5f);
    EXPECT_EQ(box->getMessageLabel()->getPosition(), Vec2(24, 504));

    Sprite* background = Sprite::create();
    box->setBackground(background, 0.5f, 0.25f);
    // The background becomes a child of the panel, placed by fractions of its size: 0.5 * 580 =
    // 290 and 0.25 * 500 = 125.
    EXPECT_EQ(background->getParent(), box->getPanel());
    EXPECT_EQ(background->getPosition(), Vec2(290, 125));
}

} // namespace
