#pragma once

#include "foundation/Click.h"

#include <cstdint>
#include <functional>

class Node;
class TouchSprite;

/// A panel that slides in from the right edge of the menu, and that a finger can push back out. It works
/// on a sprite and two flags of its owner's.
class SlidingPanel {
public:
    SlidingPanel(TouchSprite*& sprite, bool& open, bool& moving)
        : m_sprite(sprite), m_open(open), m_moving(moving) {}

    /// Makes the sprite, closed.
    void build(Node* parent, ClickCallBack onTouch);

    /// Both leave the panel moving; `onEnd` finishes with `markOpen` or `close`.
    void slideIn(std::function<void()> onEnd);
    void slideOut(std::function<void()> onEnd);
    void markOpen();
    /// At once, even in the middle of a slide.
    void close();
    bool isShowing() const { return m_open || m_moving; }

    /// Gives way a little to a finger that has gone `dragged` points to the right.
    void follow(float dragged);
    void snapBack();
    /// Whether a drag of that length and duration throws the panel shut.
    static bool isFlick(float dragged, std::int64_t milliseconds);

private:
    void slide(float fromX, float toX, std::function<void()> onEnd);

    TouchSprite*& m_sprite;
    bool& m_open;
    bool& m_moving;
};
