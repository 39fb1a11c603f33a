/*
 * Moves one sprite between its open place at openX and a closed one just past the right screen
 * edge, and records the state in two flags. A slide only raises the moving flag: its callback must
 * end in markOpen or close, or isShowing stays true.
 */
#include "menu/SlidingPanel.h"

#include "menu/MenuWidgets.h"

namespace {

constexpr float openX = 231;
constexpr float closedX = screenSize.width;
constexpr float slideSeconds = 0.25f;
constexpr float settleSeconds = 0.01f;

/// A shorter drag is taken for an unsteady tap.
constexpr float dragThreshold = 70;
constexpr float dragResistance = 0.3f;
constexpr std::int64_t slowestFlickMs = 499;

} // namespace

void SlidingPanel::build(Node* parent, ClickCallBack onTouch) {
    m_sprite = addTouchSprite(parent, "menu/slide.webp", {closedX, 0}, std::move(onTouch));
    m_sprite->setAnchorPoint(anchors::bottomLeft);
    close();
}

void SlidingPanel::slideIn(std::function<void()> onEnd) {
    slide(closedX, openX, std::move(onEnd));
}

void SlidingPanel::slideOut(std::function<void()> onEnd) {
    slide(openX, closedX, std::move(onEnd));
}

// Stopping the running actions also drops their callback, so the onEnd of an interrupted slide
// never runs.
void SlidingPanel::slide(float fromX, float toX, std::function<void()> onEnd) {
    m_moving = true;
    m_sprite->stopAllActions();
    m_sprite->setOpacity(255);
    m_sprite->setVisible(true);
    m_sprite->setPositionX(fromX);
    m_sprite->runAction(act::sequence(act::moveTo(slideSeconds, {toX, 0}), act::delay(settleSeconds),
                                      act::call(std::move(onEnd))));
}

void SlidingPanel::markOpen() {
    m_open = true;
    m_moving = false;
}

void SlidingPanel::close() {
    m_open = false;
    m_moving = false;
    m_sprite->setOpacity(0);
    m_sprite->setPositionX(closedX);
    stopAndHide(m_sprite);
}

// A drag of 100 points puts the panel at 231 + 100 * 0.3 = 261. At 70 or less it stays where the
// last call left it, until snapBack.
void SlidingPanel::follow(float dragged) {
    if (dragged > dragThreshold)
        m_sprite->setPositionX(openX + dragged * dragResistance);
}

void SlidingPanel::snapBack() {
    m_sprite->setPositionX(openX);
}

bool SlidingPanel::isFlick(float dragged, std::int64_t milliseconds) {
    return dragged > dragThreshold && milliseconds <= slowestFlickMs;
}
