#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

#include <deque>
#include <optional>

/// A window, of this node's content size, onto a larger inner container that a finger drags and flicks.
/// The container's position is that of its lower left corner in the view, so it is zero or negative.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class EventType { ContainerMoved = 9, AutoScrollEnded = 12 };
    using Listener = Callback<void(Ref* sender, EventType)>;

    /// The bar along the right edge.
    struct ScrollBar {
        float width = 0;   ///< 0 hides it.
        Vec2 margin{0, 0}; ///< From the right edge, and from the top and bottom.
        Rgb color;
    };

    static ScrollView* create();
    bool init() override;

    /// What scrolls goes into this node.
    Node* getInnerContainer() const { return m_container; }
    /// Not changed by the container's scale.
    virtual void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return m_container->getContentSize(); }
    /// Reports ContainerMoved when the position changes. Does not keep it in bounds.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return m_container->getPosition(); }

    void setDirection(Direction direction) { m_direction = direction; }
    /// Lets the container overshoot its bounds and spring back.
    void setBounceEnabled(bool bounce) { m_bounce = bounce; }
    void setScrollBar(const ScrollBar& bar) { m_bar = bar; }
    void setListener(Listener listener) { m_listener = std::move(listener); }

    /// A disabled view takes no drags.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Switches the view's own listener, for a subclass that feeds the four handlers itself.
    void setTouchEnabled(bool enabled) { m_touchListener->setEnabled(enabled); }
    void setSwallowTouches(bool swallow) { m_touchListener->swallows = swallow; }

    /// True when the touch starts a drag: the view is enabled, showing, and under the finger.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    bool isDragging() const { return m_dragging; }

    /// Coasting after a flick, or springing back.
    bool isAutoScrolling() const { return m_velocity.has_value(); }
    /// Reports AutoScrollEnded if it was.
    void stopAutoScroll();

    void onEnter() override;
    /// Advances the automatic scrolling.
    void update(float dt) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    struct DragSample {
        double time;
        Vec2 offset;
    };

    Vec2 clampToBounds(Vec2 position) const;
    Vec2 alongDirection(Vec2 offset) const;
    Vec2 flickVelocity() const;
    void layOutBar();

    Node* m_container = nullptr;
    ColorLayer* m_barNode = nullptr;
    RefPtr<SingleTouchListener> m_touchListener;
    Listener m_listener;
    ScrollBar m_bar;
    Direction m_direction = Direction::Vertical;
    bool m_bounce = false;
    bool m_enabled = true;

    bool m_dragging = false;
    double m_time = 0;
    std::deque<DragSample> m_recentDrag;
    std::optional<Vec2> m_velocity; ///< Points a second.
};
