/*
 * Small builders that attach a ready-configured widget to a parent and hand it back, so that the
 * caller can go on adjusting it.
 */
#include "menu/MenuWidgets.h"

TouchSprite* addTaggedButton(Node* parent, std::string_view frame, Vec2 position, int tag,
                             ClickCallBack onClick) {
    TouchSprite* button = addButton(parent, frame, position, std::move(onClick));
    button->setTag(tag);
    return button;
}

TouchSprite* addTouchArea(Node* parent, Size size, ClickCallBack onClick) {
    TouchSprite* area = addTouchSprite(parent, "", size.centre(), std::move(onClick));
    area->setContentSize(size);
    area->setOpacity(0);
    return area;
}

Node* addTopBar(Node* parent) {
    Node* bar = addSprite(parent, "menu/main_top.webp", {screenCentre.x, screenSize.height});
    // Hangs the bar down from the screen's upper edge, where it has just been placed; a centred
    // anchor would push half of it off the screen.
    bar->setAnchorPoint(anchors::top);
    return bar;
}

Label* addAmountLabel(Node* parent, Vec2 rightEnd) {
    Label* label = addBitmapLabel(parent, "fonts/num2.fnt", "", rightEnd, anchors::right);
    label->setMaxWidth(115);
    return label;
}
