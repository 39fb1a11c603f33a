/*
 * Builds the nodes of a screen and hands them to their parent through place, which sets the
 * position and adds the child. The sprite and bitmap label functions put in a substitute when an
 * image or font is missing, so a caller can go on to use the result unchecked. The helpers at the
 * end act on nodes that already exist or make looping actions.
 */
#include "foundation/Widgets.h"

#include "engine/scene/Layer.h"
#include "foundation/AppServices.h"

namespace {

// place passes null through, so without this a missing image would reach the caller as null.
Sprite* orEmpty(Sprite* sprite) {
    return sprite ? sprite : Sprite::create();
}

// Takes a button that is already placed and must not be null.
TouchSprite* withSelectedImage(TouchSprite* button) {
    button->setSelectedImageAutoCreate();
    return button;
}

} // namespace

Node* addGroup(Node* parent, bool visible, int zOrder) {
    Layer* group = place(parent, Layer::create(), {0, 0}, zOrder);
    group->setVisible(visible);
    return group;
}

Sprite* addSprite(Node* parent, std::string_view frame, Vec2 position, int zOrder) {
    return place(parent, orEmpty(Sprite::createWithSpriteFrameName(frame)), position, zOrder);
}

Sprite* addSpriteFile(Node* parent, std::string_view file, Vec2 position, int zOrder) {
    return place(parent, orEmpty(Sprite::create(file)), position, zOrder);
}

TouchSprite* addButton(Node* parent, std::string_view frame, Vec2 position, ClickCallBack onClick,
                       int zOrder) {
    return withSelectedImage(addTouchSprite(parent, frame, position, std::move(onClick), zOrder));
}

TouchSprite* addButtonFile(Node* parent, std::string_view file, Vec2 position, ClickCallBack onClick,
                           int zOrder) {
    return withSelectedImage(
        place(parent, TouchSprite::create(file, "", "", std::move(onClick)), position, zOrder));
}

TouchSprite* addTouchSprite(Node* parent, std::string_view frame, Vec2 position, ClickCallBack onClick,
                            int zOrder) {
    return place(parent, TouchSprite::createWithSpriteFrameName(frame, "", "", std::move(onClick)), position,
                 zOrder);
}

Label* addLabel(Node* parent, std::string_view text, float fontSize, Vec2 position, Rgb color, float width,
                int zOrder) {
    Label* label = Label::createWithSystemFont(text, fontSize, {width, 0}, HAlign::Centre, VAlign::Centre);
    label->setColor(color);
    return place(parent, label, position, zOrder);
}

Label* addBitmapLabel(Node* parent, std::string_view font, std::string_view text, Vec2 position, Vec2 anchor,
                      int zOrder) {
    constexpr float standInFontSize = 24;
    Label* label = Label::createWithBitmapFont(font, text);
    // The substitute has to be made before setAnchorPoint, which needs a label.
    if (!label)
        label = Label::createWithSystemFont(text, standInFontSize);
    label->setAnchorPoint(anchor);
    return place(parent, label, position, zOrder);
}

TouchSprite* addDimmer(Node* parent, ClickCallBack onClick, int zOrder) {
    // No frame is named here, so the size comes from the texture rectangle set next: 720 by 1280,
    // placed at (360, 640).
    TouchSprite* dimmer = addTouchSprite(parent, "", screenCentre, std::move(onClick), zOrder);
    dimmer->setTextureRect({0, 0, screenSize.width, screenSize.height});
    dimmer->setColor(colors::black);
    dimmer->setOpacity(196);
    return dimmer;
}

// Sets the reciprocal on each axis: a UI scale of 0.8 gives 1.25, and 0.8 * 1.25 = 1. Neither part
// of the UI scale may be zero.
void coverScreen(Node* node) {
    const Vec2 scale = AppServices::get().getUiScale();
    node->setScale(1 / scale.x, 1 / scale.y);
}

void showOneOf(Node* first, Node* second, bool showFirst) {
    first->setVisible(showFirst);
    second->setVisible(!showFirst);
}

void stopAndHide(Node* node) {
    if (!node)
        return;
    // An endless action such as pulseForever would otherwise stay attached to the hidden node.
    node->stopAllActions();
    node->setVisible(false);
}

ActionPtr pulseForever(float peak, float rest) {
    return act::forever(
        act::sequence(act::scaleTo(0.35f, peak), act::delay(0.01f), act::scaleTo(0.35f, rest)));
}

ActionPtr spinForever() {
    return act::forever(act::rotateBy(1, -360));
}
