/*
 * Implements the scene tree: where nodes are, whether they are running, what acts on them and in
 * what order they are drawn. Geometry setters only drop the cached matrix, which is rebuilt when
 * next asked for. Children stay sorted by z order, on which drawing relies. A change of presence
 * goes down from parent to child through `bringAlong`, which also lets a newly added child catch
 * up. Handlers on the way may change the tree, so those walks use copies of the child list and
 * check again before each step.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

Node* Node::create() {
    return createInitialised<Node>();
}

Node::~Node() {
    // A child may outlive its parent through other references and must not keep a dangling
    // pointer.
    for (Node* child : m_children)
        child->m_parent = nullptr;
}

Scheduler& Node::scheduler() {
    return Engine::get().scheduler();
}

// Placement

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_toParent.reset();
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchorPoint = anchor;
    m_toParent.reset();
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_toParent.reset();
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    m_toParent.reset();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_toParent.reset();
}

void Node::setPositionedByCorner(bool byCorner) {
    m_positionedByCorner = byCorner;
    m_toParent.reset();
}

const Transform& Node::getNodeToParentTransform() const {
    if (!m_toParent) {
        // Negated because rotation counts clockwise, while angles with y up run the other way.
        const float angle = -glm::radians(m_rotation);
        const Vec2 xAxis = Vec2(std::cos(angle), std::sin(angle)) * m_scale.x;
        const Vec2 yAxis = Vec2(-std::sin(angle), std::cos(angle)) * m_scale.y;
        const Vec2 anchor = m_anchorPoint * m_contentSize.asVec2();
        // The pivot is the point that stays put under scale and rotation. For a size of 100 x 50,
        // a centred anchor and position (10, 20), it is (60, 45) by corner and (10, 20) otherwise.
        const Vec2 pivot = m_positionedByCorner ? m_position + anchor : m_position;
        // The last column puts the anchor on the pivot. In the example by corner, the origin lands
        // on (10, 20) at scale 1 and on (-40, -5) at scale 2.
        m_toParent = Transform{{xAxis, yAxis, pivot - xAxis * anchor.x - yAxis * anchor.y}};
    }
    return *m_toParent;
}

// Multiplied up to the root on every call, since a node is not told when an ancestor moves.
Transform Node::getNodeToWorldTransform() const {
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform()
                    : getNodeToParentTransform();
}

Vec2 Node::convertToAnchorSpace(Vec2 world) const {
    return convertToNodeSpace(world) - m_anchorPoint * m_contentSize.asVec2();
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect{0, 0, m_contentSize.width, m_contentSize.height}.contains(convertToNodeSpace(world));
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().bounds({0, 0, m_contentSize.width, m_contentSize.height});
}

// Appearance

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

std::uint8_t Node::getDisplayedOpacity() const {
    if (!m_parent || !m_parent->m_cascadeOpacity)
        return m_opacity;
    // Whole-number division rounds down: 128 under a displayed 128 gives 64.
    return static_cast<std::uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
}

// The tree

void Node::addChild(Node* child, int zOrder) {
    if (!child)
        return;
    assert(!child->m_parent && "a node has one parent");
    // Keeps the child alive if a handler called from `bringAlong` removes it again.
    const RefPtr<Node> held = child;
    child->m_parent = this;
    child->m_zOrder = zOrder;
    // Goes behind all children of the same z order, so of equals the last one added is drawn on
    // top.
    m_children.insert(
        std::ranges::upper_bound(m_children, zOrder, {}, [](const Node* n) { return n->m_zOrder; }), held);
    bringAlong(*child);
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto found = std::ranges::find(m_children, child, &RefPtr<Node>::get);
    if (found == m_children.end())
        return;
    // Handlers below may drop the last reference to this node, and the list may have held the only
    // one to the child.
    const RefPtr<Node> self = this;
    const RefPtr<Node> held = std::move(*found);
    // Leaves the list before the handlers run, so a nested removal finds nothing to do. The parent
    // pointer stays until the end, so they can still reach the parent.
    m_children.erase(found);

    // Skipped when a transition has already announced the exit, so that it is not announced twice.
    if (child->isRunning() && child->m_presence != Presence::Leaving)
        child->onExitTransitionStarted();
    if (child->isRunning())
        child->onExit();
    if (cleanup)
        child->cleanup();
    child->m_parent = nullptr;
}

void Node::removeAllChildren(bool cleanup) {
    // The copy keeps the children alive, and removeChild ignores those that a handler has already
    // taken out.
    for (Node* child : std::vector(m_children))
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    const auto found =
        std::ranges::find_if(m_children, [tag](const Node* child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_children, [name](const Node* child) { return child->m_name == name; });
    return found == m_children.end() ? nullptr : found->get();
}

// Life in the running scene

void Node::onEnter() {
    resume();
    setPresence(Presence::Entering);
}

void Node::onEnterTransitionFinished() {
    setPresence(Presence::Present);
}

void Node::onExitTransitionStarted() {
    setPresence(Presence::Leaving);
}

void Node::onExit() {
    pause();
    setPresence(Presence::Absent);
}

void Node::setPresence(Presence presence) {
    // Set before the children are visited, because `bringAlong` measures them against it.
    m_presence = presence;
    for (Node* child : std::vector(m_children))
        bringAlong(*child);
}

// Takes the child through each stage it has missed, in order. An absent child of a parent that is
// Present gets onEnter and then onEnterTransitionFinished in the same call.
void Node::bringAlong(Node& child) {
    // Every call may move or remove the child, so each step looks again.
    const auto isAt = [&](Presence presence) {
        return child.m_parent == this && child.m_presence == presence;
    };
    if (isRunning() && isAt(Presence::Absent))
        child.onEnter();
    if (m_presence == Presence::Present && isAt(Presence::Entering))
        child.onEnterTransitionFinished();
    if (m_presence == Presence::Leaving && (isAt(Presence::Entering) || isAt(Presence::Present)))
        child.onExitTransitionStarted();
    if (!isRunning() && child.m_parent == this && child.isRunning())
        child.onExit();
}

void Node::cleanup() {
    stopAllActions();
    scheduler().unscheduleAll(this);
    for (Node* child : std::vector(m_children))
        child->cleanup();
}

// Actions and timers

void Node::runAction(ActionPtr action) {
    action->start(*this);
    m_actions.push_back(std::move(action));
    schedule(&Node::stepActions, 0);
}

void Node::stopAllActions() {
    if (m_actions.empty())
        return;
    // Lets the actions being stepped learn, through ActionRun, that they must not go on.
    ++m_actionStops;
    m_actions.clear();
    unschedule(&Node::stepActions);
}

void Node::stepActions(float dt) {
    const ActionRun run(*this);
    // The copy keeps an action alive while it stops all the others and itself. Actions added
    // meanwhile wait for the next step.
    for (const auto& action : std::vector(m_actions)) {
        const bool over = action->advance(*this, dt).has_value();
        if (run.wasStopped())
            return;
        if (over)
            std::erase(m_actions, action);
    }
    if (m_actions.empty())
        unschedule(&Node::stepActions);
}

void Node::setPaused(bool paused) {
    m_paused = paused;
    // Actions are stepped by the scheduler too, so they pause along with the timers.
    scheduler().setPaused(this, paused);
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Hides the whole subtree, whatever the children's own visibility.
    if (!m_visible)
        return;
    const Transform toWorld = parentToWorld * getNodeToParentTransform();
    // Negative z orders are drawn behind the node, the rest over it. The list is walked in place,
    // so drawing must not add or remove children.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != m_children.end(); ++child)
        (*child)->visit(renderer, toWorld);
}
