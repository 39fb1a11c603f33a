/*
 * Sends touches to image buttons and to their tiled variants, and checks the events they report,
 * the image they show and the frames they hold. A button follows the finger that landed on it
 * until that finger lifts, and tells its callback whether the finger is inside. The recorder turns
 * the events into letters, so a whole gesture can be compared as one string. Tests that need a
 * second button place it at off, or on top of the first.
 */
#include "WidgetTest.h"

#include "foundation/TiledSprite.h"
#include "foundation/TouchTiledSprite.h"
#include "foundation/Widgets.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 on{200, 300};
constexpr Vec2 off{400, 300};

class Button : public WidgetTest {
protected:
    Button() {
        for (const char* name : {"normal", "selected", "disabled"})
            addFrame(name);
        button = place(
            group, TouchSprite::createWithSpriteFrameName("normal", "selected", "disabled", recorder), on);
    }

    /// "b", "m" or "e" for each event; upper case when inside.
    std::string events;
    ClickCallBack recorder{screen, [this](Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
                               // The event id serves as an index into the three letters, so the
                               // ids must be 0, 1 and 2 for began, moved and ended.
                               events += (inside ? "BME" : "bme")[event];
                               return true;
                           }};
    // A parent between screen and button, so that tests can hide the button without touching the
    // button itself.
    Node* group = addGroup(screen);
    TouchSprite* button;
};

TEST_F(Button, FollowsAFingerThatLandedOnIt) {
    // The finger lands outside and slides on, so the button ignores it throughout.
    drag(off, on, 1);
    EXPECT_EQ(events, "");

    touchDown(on);
    EXPECT_TRUE(isShowing("selected") && !isShowing("normal"));
    touchMove(off);
    EXPECT_TRUE(isShowing("normal") && !isShowing("selected"));
    touchMove(on);
    touchUp(on);
    drag(on, off, 1);
    // Down inside is B, moving off m, moving back M and lifting E. The second gesture starts
    // inside and ends outside: B, m, e.
    EXPECT_EQ(events, "BmMEBme");
    EXPECT_TRUE(isShowing("normal"));
}

TEST_F(Button, IgnoresTouchesWhenSwitchedOffInAnyWay) {
    const std::function<void(bool)> switches[] = {
        [&](bool live) { button->setEnabled(live); },
        [&](bool live) { button->setTouchEnable(live); },
        [&](bool live) { button->setVisible(live); },
        [&](bool live) { group->setVisible(live); },
        [&](bool live) { button->setCallBack(live ? recorder : nullptr); },
    };
    // The tap while switched off must add nothing, so the two taps leave a single "BE".
    for (const auto& setLive : switches) {
        events.clear();
        setLive(false);
        tap(on);
        setLive(true);
        tap(on);
        EXPECT_EQ(events, "BE") << &setLive - switches;
    }
}

TEST_F(Button, ShowsItsDisabledImageIfItHasOne) {
    button->setEnabled(false);
    // Making a disabled button visible must not bring its normal image back.
    button->setVisible(true);
    EXPECT_TRUE(isShowing("disabled") && !isShowing("normal") && !isShowing("selected"));
    button->setDisabledImage(nullptr);
    EXPECT_TRUE(isShowing("normal"));
}

// Hiding the button ends the press without an event. If the press were kept, the later drag from
// outside would be taken for its continuation and add letters after the B.
TEST_F(Button, HiddenUnderTheFingerItDoesNotTakeTheNextTouch) {
    touchDown(on);
    group->setVisible(false);
    touchUp(on);
    group->setVisible(true);
    EXPECT_FALSE(button->isSelected());
    drag(off, on, 1);
    EXPECT_EQ(events, "B");
}

TEST_F(Button, OtherFingersNeitherMoveNorEndItsPress) {
    int taps = 0;
    // Lies 200 to the side of the main button and listens with a handler that counts taps.
    addButton(screen, "normal", off, screen->tapHandler([&] { ++taps; }), -1);
    touchDown(on, 0);
    touchDown(off, 1);
    touchUp(off, 1);
    EXPECT_EQ(taps, 1) << "the button behind still hears its own finger";

    // Finger 1 now lands on an empty spot, slides onto the pressed button and lifts there. The
    // button belongs to finger 0, so it stays selected and reports nothing until that one lifts.
    touchDown({600, 900}, 1);
    touchMove(on, 1);
    touchUp(on, 1);
    EXPECT_EQ(events, "B");
    EXPECT_TRUE(button->isSelected());
    touchUp(on, 0);
    EXPECT_EQ(events, "BE");
}

TEST_F(Button, ACancelledTouchIsNoClick) {
    touchDown(on);
    engine().events().cancelTouches(*engine().getRunningScene());
    // A cancelled press loses its selection but gives no ended event, so a click handler does not
    // run.
    EXPECT_EQ(events, "B");
    EXPECT_FALSE(button->isSelected());
}

TEST_F(Button, TheSingleTouchListenerGivesTheSameEvents) {
    // Swaps the listeners: the usual one is switched off first, so that a touch does not reach the
    // button twice.
    button->getMultiTouchListener()->setEnabled(false);
    engine().events().addListener(button->getSingleTouchListener(), button);
    tap(on);
    drag(on, off, 1);
    EXPECT_EQ(events, "BEBme");
}

TEST_F(Button, ATapHandlerActsOnceAndOnlyWhileItsLayerIsUncovered) {
    int taps = 0;
    addButton(screen, "normal", on, screen->tapHandler([&] { ++taps; }));
    tap(on);
    // Lifting outside is no tap, so neither the count nor the sound list grows.
    drag(on, off, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(sounds, ElementsAre("BTN_CLICK"));
    EXPECT_EQ(events, "") << "the button behind it";

    // A modal layer on top of screen keeps the tap from its buttons.
    screen->addLayer(createInitialised<QnLayer>(), true, 0);
    tap(on);
    EXPECT_EQ(taps, 1);
}

TEST_F(Button, MayRemoveItselfWhenClicked) {
    const WeakRef<TouchSprite> doomed = button;
    // The callback removes the button in the middle of its own touch handling, so the object has
    // to last until that is done. The weak reference shows that it is freed afterwards.
    button->setCallBack(screen->tapHandler([&] { button->removeFromParent(); }, click_sound::none));
    tap(on);
    EXPECT_FALSE(doomed);
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(WidgetTest, ATiledSpriteSkipsUnknownFramesAndWrapsToTheFirst) {
    addFrame("a");
    addFrame("b", 40, 20);
    // The unknown name takes up no index: a is 0 and b is 1.
    TiledSprite* sprite = TiledSprite::createWithSpriteFrameName({"a", "unknown", "b"});
    EXPECT_EQ(sprite->getPictureName(), "a");
    // Starting from index 1 makes the return to the first frame visible, for an index below the
    // range as well as above it.
    for (const int outOfRange : {-1, 2}) {
        sprite->setTileIndex(1);
        // The rectangle is centred on the origin, so a 40 x 20 frame starts at -20, -10.
        EXPECT_EQ(sprite->rect(), (Rect{-20, -10, 40, 20}));
        sprite->setTileIndex(outOfRange);
        EXPECT_EQ(sprite->getPictureName(), "a");
    }
    // Without frames, choosing an index must do no harm and leaves the sprite without a texture.
    TiledSprite* empty = TiledSprite::create({});
    empty->setTileIndex(1);
    EXPECT_EQ(empty->getTexture(), nullptr);
}

TEST_F(WidgetTest, ATiledButtonEditsItsFrames) {
    TouchTiledSprite* button = TouchTiledSprite::create("", "", "", {});
    const auto frames = [button] {
        std::string names;
        // Goes one index past the end on purpose. That wraps to the first frame, so the answer
        // ends with the first letter again.
        for (int i = 0; i <= button->getFrameCount(); ++i) {
            button->setTileIndex(i);
            names += static_cast<Sprite*>(button->getNormalImage())->getPictureName();
        }
        return names;
    };
    button->setNormalImage(Sprite::createWithSpriteFrame(addFrame("a")));
    SpriteFrame* b = addFrame("b");
    button->addFrame(b);
    button->addFrame(addFrame("c"), 1);
    // Adds nothing, as index 9 is past the end. The frames are a, c, b, read back as "acba".
    button->addFrame(b, 9);
    EXPECT_EQ(frames(), "acba");
    // Replacing b gives a, c, d. Removing b then finds nothing, removing index 1 leaves a, d, and
    // the new normal image takes the place of the first frame: e, d.
    button->replaceFrame(b, addFrame("d"));
    button->removeFrame(b);
    button->removeFrame(1);
    button->setNormalImage(Sprite::createWithSpriteFrame(addFrame("e")));
    EXPECT_EQ(frames(), "ede");

    button->setTileIndex(1);
    // The button is set up again from the image it already owns, which must survive the exchange.
    // The index starts over at 0.
    button->initWithNormalSprite(button->getNormalImage(), nullptr, nullptr, {});
    EXPECT_EQ(button->getTileIndex(), 0);
}

TEST_F(Button, ATiledOneMakesItsOwnImagesAndKeepsItsColourFromThem) {
    // A plain button passes its colour on to its image. The tiled one below does not, since its
    // selected and disabled looks are made by tinting that image.
    button->setColor({1, 2, 3});
    EXPECT_EQ(findSprite("normal")->getColor(), (Rgb{1, 2, 3}));

    TouchTiledSprite* tiled = place(screen, TouchTiledSprite::create("", "", "", recorder), off);
    tiled->setNormalImage(Sprite::createWithSpriteFrame(addFrame("tile")));
    tiled->setSelectedImageAutoCreate();
    tiled->setDisabledImageAutoCreate();
    tiled->setColor({1, 2, 3});
    const auto look = [this] {
        // The plus promotes the opacity to int, so that the pair can be compared with one made
        // from int literals.
        return std::pair(findSprite("tile")->getColor(), +findSprite("tile")->getOpacity());
    };
    EXPECT_EQ(look(), std::pair(colors::white, 255));

    tiled->getMultiTouchListener()->setEnabled(false);
    engine().events().addListener(tiled->getSingleTouchListener(), tiled);
    tap(off);
    EXPECT_EQ(events, "BE");
    EXPECT_EQ(look(), std::pair(colors::white, 200)) << "a single touch leaves it selected";
    // Clears the selection left by the single touch. Both arguments are null, so the cancel must
    // not depend on them.
    tiled->ccTouchCancelled(nullptr, nullptr);
    EXPECT_EQ(look(), std::pair(colors::white, 255));
    tiled->setEnabled(false);
    EXPECT_EQ(look(), std::pair(Rgb{55, 55, 55}, 196));
}

} // namespace
