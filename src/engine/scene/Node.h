#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Action.h"

#include <string>
#include <string_view>
#include <vector>

class Renderer;

/// One element of the scene graph. A node's own space has its origin at the lower left corner of its
/// content; its anchor point stands at its position in the parent's space, and it turns and scales about
/// that point. A parent holds one reference to each child.
///
/// Children, timers and actions may be added and removed from inside any callback except `draw`.
class Node : public Ref {
public:
    static constexpr int noTag = -1;

    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // Placement

    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    /// As a fraction of the content size.
    Vec2 getAnchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(Vec2 anchor);

    Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);

    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, m_scale.y); }

    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees);

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform() * local; }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse() * world; }
    /// As convertToNodeSpace, measured from the anchor point.
    Vec2 convertToAnchorSpace(Vec2 world) const;
    bool containsWorldPoint(Vec2 world) const;
    /// The content's bounds in the parent's space.
    Rect getBoundingBox() const;

    // Appearance

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// This node and every ancestor are visible.
    bool isVisibleInTree() const;

    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    /// Off by default: a transparent node still shows its children.
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }
    /// The node's own opacity, dimmed by the parents that cascade theirs.
    std::uint8_t getDisplayedOpacity() const;

    /// Multiplies what the node draws; children are not tinted.
    Rgb getColor() const { return m_color; }
    virtual void setColor(Rgb color) { m_color = color; }

    // Identity

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// Not owned.
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    /// Retained.
    Ref* getUserObject() const { return m_userObject; }
    void setUserObject(Ref* object) { m_userObject = object; }

    // The tree

    /// Children draw by rising z order, equal ones in the order added; negative ones behind their parent.
    /// A null child (a resource that failed to load, and was logged then) is ignored.
    void addChild(Node* child, int zOrder = 0);
    /// With `cleanup`, also stops the actions and timers of the child and its descendants.
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return m_parent; }
    int getZOrder() const { return m_zOrder; }
    /// In drawing order. Walk a copy if the tree may change meanwhile.
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// Null when the child is missing or of another type.
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    // Life in the running scene. An override calls its base, which passes the call on to the children.

    bool isRunning() const { return m_presence != Presence::Absent; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExit();
    /// Stops every action and timer of this node and its descendants.
    virtual void cleanup();

    // Actions and timers. They run only while the node is in the running scene and not paused.

    void runAction(ActionPtr action);
    void stopAllActions();
    bool hasActions() const { return !m_actions.empty(); }

    /// `schedule(&Logo::timer, 0.5f)`; see Scheduler.
    template <class T>
    void schedule(Scheduler::Method<T> method, float interval) {
        scheduler().schedule(static_cast<T*>(this), method, {.interval = interval, .paused = m_paused});
    }
    template <class T>
    void scheduleOnce(Scheduler::Method<T> method, float delay) {
        scheduler().schedule(static_cast<T*>(this), method,
                             {.interval = delay, .once = true, .paused = m_paused});
    }
    template <class T>
    void unschedule(Scheduler::Method<T> method) {
        scheduler().unschedule(static_cast<T*>(this), method);
    }
    template <class T>
    bool isScheduled(Scheduler::Method<T> method) const {
        return scheduler().isScheduled(static_cast<const T*>(this), method);
    }

    /// Has `update` called every frame.
    void scheduleUpdate() { schedule(&Node::update, 0); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*dt*/) {}

    /// Holds this node's own actions and timers. Children and input listeners are not affected.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isPaused() const { return m_paused; }

    // Drawing

    /// Draws this node and its subtree, if visible.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*nodeToWorld*/) {}

protected:
    /// Makes the position that of the content's corner, while the node still scales about its anchor.
    void setPositionedByCorner(bool byCorner);

private:
    friend class ActionRun;

    enum class Presence { Absent, Entering, Present, Leaving };

    static Scheduler& scheduler();
    void setPaused(bool paused);
    void stepActions(float dt);
    /// Brings a child to this node's presence, through each of the calls that lie between.
    void bringAlong(Node& child);
    void setPresence(Presence presence);

    Vec2 m_position{0, 0};
    Vec2 m_anchorPoint{0, 0};
    Vec2 m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    mutable std::optional<Transform> m_toParent; ///< Empty when the placement has changed.
    bool m_positionedByCorner = false;

    bool m_visible = true;
    bool m_cascadeOpacity = false;
    std::uint8_t m_opacity = 255;
    Rgb m_color;

    int m_tag = noTag;
    std::string m_name;
    void* m_userData = nullptr;
    RefPtr<Ref> m_userObject;

    Node* m_parent = nullptr;
    int m_zOrder = 0;
    std::vector<RefPtr<Node>> m_children;

    Presence m_presence = Presence::Absent;
    bool m_paused = true;
    std::vector<std::shared_ptr<Action>> m_actions;
    unsigned m_actionStops = 0;
};

/// Tells code that is running a node's actions whether a callback has stopped them meanwhile.
class ActionRun {
public:
    explicit ActionRun(const Node& node) : m_node(node), m_stops(node.m_actionStops) {}
    bool wasStopped() const { return m_node.m_actionStops != m_stops; }

private:
    const Node& m_node;
    unsigned m_stops;
};
