/*
 * Drives PictureButton and EditBox through simulated touches and typed text. The button fixture
 * puts one button on a shown scene and counts its clicks, while the picture on display tells its
 * state. The edit box test gathers all delegate calls in one string, so their order is checked
 * along with their contents.
 */
#include "Pictures.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/PictureButton.h"
#include "support/Harness.h"

using namespace testing;

namespace {

constexpr Vec2 on{300, 300};
constexpr Vec2 off{500, 500};

class PictureButtonTest : public Test, public Harness {
protected:
    // Places each button at the same point, so a later one lies on top of an earlier one. The
    // three textures differ by name, by which isShowing and tapPicture find them.
    PictureButton* addButton(std::function<void(::Ref*)> action) {
        const auto picture = [](const char* name) {
            return Sprite::createWithTexture(makeRef<Texture>(quadrants(100), name));
        };
        PictureButton* made = PictureButton::create(picture("up"), picture("down"), picture("grey"),
                                                    {scene, std::move(action)});
        made->setPosition(on);
        scene->addChild(made);
        return made;
    }

    // The order of these members matters: addButton needs the scene, and show() works here because
    // the Harness base is already built.
    Scene* scene = show(Scene::create());
    int clicks = 0;
    PictureButton* button = addButton([this](::Ref*) { ++clicks; });
};

TEST_F(PictureButtonTest, ActsOnlyWhenTheFingerThatLandedOnItLiftsOnIt) {
    touchDown(on);
    EXPECT_TRUE(isShowing("down") && !isShowing("up"));
    // A second finger taps the button while the first still holds it; this must neither click nor
    // end the first touch.
    touchDown(on, 1);
    touchUp(on, 1);
    touchMove(off);
    EXPECT_TRUE(isShowing("up") && !isShowing("down"));
    touchUp(off);
    // A touch that lands outside and lifts on the button does not count.
    drag(off, on);
    EXPECT_EQ(clicks, 0);

    tapPicture("up");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PictureButtonTest, IsInertWhileDisabledOrHidden) {
    touchDown(on);
    // Disabling in the middle of a press cancels it, so the lift that follows does nothing.
    button->setEnabled(false);
    touchUp(on);
    tapPicture("grey");
    button->setEnabled(true);
    scene->setVisible(false);
    tap(on);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PictureButtonTest, CoversTheButtonBehindItAndMayRemoveItself) {
    // This button removes itself from inside its own action, while the touch is still being
    // handled. The first tap must not reach the button behind it; the second one does.
    addButton([](::Ref* sender) { static_cast<Node*>(sender)->removeFromParent(); });
    step();
    tap(on);
    EXPECT_EQ(clicks, 0);
    tap(on);
    EXPECT_EQ(clicks, 1);
}

TEST(EditBox, TakesTheKeyboardFromATapUntilReturnOrATapElsewhere) {
    struct Delegate final : EditBoxDelegate {
        void editBoxEditingDidBegin(EditBox*) override { story += "<"; }
        void editBoxEditingDidEnd(EditBox*) override { story += ">"; }
        void editBoxTextChanged(EditBox*, const std::string& text) override { story += text + ","; }
        void editBoxReturn(EditBox* box) override {
            story += "return " + box->getText();
            box->removeFromParent();
        }
        std::string story;
    } delegate;

    // Declared after the delegate and so destroyed before it, since the box holds a pointer to
    // that local object.
    Harness game;
    EditBox* box = game.show(EditBox::create({200, 50}, 24));
    box->setPosition(on);
    box->setDelegate(&delegate);

    // Text typed before the tap has no taker and leaves no trace in the story.
    game.engine().handleText("early");
    game.tap(on);
    // The first backspace meets an empty box and reports no change. The last one removes the whole
    // three-byte character, leaving "a".
    for (const char* input : {"\b", "a한", "\b"})
        game.engine().handleText(input);
    game.tap(off);
    game.engine().handleText("late");
    game.tap(on);
    // The earlier "a" is still there, so "b" makes "ab". The newline ends the editing before it
    // reports the return, whose handler removes the box, so box is not used after this.
    game.engine().handleText("b\n");
    EXPECT_EQ(delegate.story, "<a한,a,><ab,>return ab");
}

} // namespace
