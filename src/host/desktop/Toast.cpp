/*
 * Puts a short text on a stretched plate over the running scene and lets an action sequence fade
 * it in, hold it, fade it out and remove it. The overlay holds one toast at a time, found again by
 * its name.
 */
#include "host/desktop/Toast.h"

#include "engine/Engine.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/SpriteFrame.h"
#include "foundation/Widgets.h"

namespace {

constexpr char toastName[] = "toast";
constexpr int aboveLists = 1;

constexpr Vec2 bottomCentre{screenCentre.x, 122};
constexpr Rect stretchedPart{38, 38, 4, 4};
constexpr Vec2 padding{40, 24};
constexpr float widestText = 580;
constexpr float fontSize = 30;

// Seconds
constexpr float shortStay = 2;
constexpr float longStay = 3.5f;
constexpr float fadeTime = 0.2f;

} // namespace

void showToast(std::string_view text, ToastLength length) {
    Node& overlay = Engine::get().overlay();
    if (Node* showing = overlay.getChildByName(toastName))
        showing->removeFromParent();

    Engine::get().spriteFrames().addSheet("host.plist");
    NineSlice* plate = NineSlice::createWithSpriteFrameName("host/toast.webp", stretchedPart);
    // An empty text therefore still clears the earlier toast.
    if (!plate || text.empty())
        return;

    Label* label = addLabel(plate, text, fontSize, {0, 0});
    // Only a text that is too wide gets a fixed width, with its height left open for the lines it
    // wraps into.
    if (label->getContentSize().width > widestText)
        label->setDimensions(widestText, 0);
    // A label of 300 by 36 makes a plate of 380 by 84, with its text centred at (190, 42).
    const Vec2 size = label->getContentSize().asVec2() + 2.0f * padding;
    label->setPosition(size / 2.0f);

    plate->setName(toastName);
    plate->setContentSize({size.x, size.y});
    plate->setAnchorPoint({0.5f, 0});
    // Without this the text would not fade with its plate.
    plate->setCascadeOpacity(true);
    plate->setOpacity(0);
    plate->runAction(act::sequence(act::fadeTo(fadeTime, 255),
                                   act::delay(length == ToastLength::Long ? longStay : shortStay),
                                   act::fadeTo(fadeTime, 0), act::removeSelf()));
    place(&overlay, plate, bottomCentre, aboveLists);
}
