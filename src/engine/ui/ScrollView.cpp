/*
 * Moves an inner container under a finger and lets it coast or spring back after release. Touch
 * handlers move the container directly and record recent offsets, from which the release derives a
 * velocity. update() then applies and damps that velocity until the container rests within its
 * bounds. An empty m_velocity means no automatic motion, while a zero one still lets update() pull
 * the container back. Position changes go through setInnerContainerPosition, which tells the
 * listener.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr double flickWindow = 0.1; // Seconds of the drag that give a flick its speed.
constexpr float maxSpeed = 9000;    // Points a second.
constexpr float restSpeed = 20;
// Rates of exponential decay, per second.
constexpr float coastDecay = 2.8f;
constexpr float overshootDecay = 30;
constexpr float springBack = 12;
constexpr float overshootDrag = 0.5f; // How much of the finger's way the content follows beyond its bounds.
constexpr float minBarLength = 40;
constexpr std::uint8_t barOpacity = 102;

} // namespace

ScrollView* ScrollView::create() {
    return createInitialised<ScrollView>();
}

bool ScrollView::init() {
    m_container = Node::create();
    addChild(m_container);
    m_barNode = ColorLayer::create();
    addChild(m_barNode, 1);

    m_touchListener = makeRef<SingleTouchListener>();
    m_touchListener->swallows = true;
    m_touchListener->onBegan = std::bind_front(&ScrollView::onTouchBegan, this);
    m_touchListener->onMoved = std::bind_front(&ScrollView::onTouchMoved, this);
    m_touchListener->onEnded = std::bind_front(&ScrollView::onTouchEnded, this);
    m_touchListener->onCancelled = std::bind_front(&ScrollView::onTouchCancelled, this);
    Engine::get().events().addListener(m_touchListener, this);
    return true;
}

void ScrollView::onEnter() {
    Node::onEnter();
    // Updates must run even at rest, because update() advances the clock that dates the drag
    // samples.
    scheduleUpdate();
}

void ScrollView::setInnerContainerSize(Size size) {
    m_container->setContentSize(size);
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    if (position == m_container->getPosition())
        return;
    m_container->setPosition(position);
    m_listener(this, EventType::ContainerMoved);
}

void ScrollView::setEnabled(bool enabled) {
    m_enabled = enabled;
    // The qualified call bypasses a subclass's override. Null arguments are fine because this
    // handler ignores both.
    if (!enabled)
        ScrollView::onTouchCancelled(nullptr, nullptr);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!m_enabled || !isVisibleInTree() || !containsWorldPoint(touch->location))
        return false;
    // A finger landing on a coasting view catches it, and the listener hears that the scrolling
    // ended.
    stopAutoScroll();
    m_dragging = true;
    // Replaces the samples of an earlier drag, which must not add to this one's speed.
    m_recentDrag = {{m_time, {0, 0}}};
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!m_dragging)
        return;
    // Both points are converted to this node's space before subtracting, so the offset is in the
    // units of the container's position.
    const Vec2 offset =
        alongDirection(convertToNodeSpace(touch->location) - convertToNodeSpace(touch->previousLocation));
    // Records the finger's full offset, before bounds or drag resistance reduce the movement.
    m_recentDrag.push_back({m_time, offset});

    // With bounce, resistance depends on the position before this move: from beyond the bounds, a
    // 10-point offset moves the container by 5.
    const Vec2 position = getInnerContainerPosition();
    if (!m_bounce)
        setInnerContainerPosition(clampToBounds(position + offset));
    else
        setInnerContainerPosition(position +
                                  offset * (clampToBounds(position) == position ? 1 : overshootDrag));
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    if (std::exchange(m_dragging, false))
        m_velocity = flickVelocity();
}

void ScrollView::onTouchCancelled(Touch*, Event*) {
    // Zero rather than empty, so that update() still springs back a container left beyond its
    // bounds and then reports the end.
    if (std::exchange(m_dragging, false))
        m_velocity = Vec2(0, 0);
}

void ScrollView::stopAutoScroll() {
    // The velocity is emptied before the report, so a listener that calls this again causes no
    // second one.
    if (std::exchange(m_velocity, std::nullopt))
        m_listener(this, EventType::AutoScrollEnded);
}

void ScrollView::update(float dt) {
    m_time += dt;
    // A finger held still for longer than the window leaves no samples, so its release gives no
    // flick.
    while (!m_recentDrag.empty() && m_recentDrag.front().time < m_time - flickWindow)
        m_recentDrag.pop_front();
    if (!m_velocity)
        return;

    Vec2 position = getInnerContainerPosition() + *m_velocity * dt;
    const Vec2 inside = clampToBounds(position);
    for (int axis : {0, 1}) {
        // Each axis is damped apart. In a frame of 1/60 s, speed keeps about 95% within the bounds
        // but 61% beyond them, and with bounce the overshoot shrinks to about 82%.
        const float overshoot = position[axis] - inside[axis];
        (*m_velocity)[axis] *= std::exp(-(overshoot == 0 ? coastDecay : overshootDecay) * dt);
        position[axis] = inside[axis] + (m_bounce ? overshoot * std::exp(-springBack * dt) : 0);
    }

    // Both tests are needed: a slow container may still be far outside, and one near its bounds
    // may still be fast.
    const bool settled = glm::length(*m_velocity) < restSpeed && glm::distance(position, inside) < 0.5f;
    // Snaps the last fraction of a point, so the container rests exactly within its bounds.
    setInnerContainerPosition(settled ? inside : position);
    if (settled)
        stopAutoScroll();
}

void ScrollView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible())
        return;
    // The bar is a child drawn by Node::visit, so it has to be placed first.
    layOutBar();
    renderer.pushScissor(parentToWorld.bounds(getBoundingBox()));
    Node::visit(renderer, parentToWorld);
    renderer.popScissor();
}

Vec2 ScrollView::clampToBounds(Vec2 position) const {
    // A 1000-point content in a 300-point view may range from -700 to 0. Content smaller than the
    // view is pinned at 0.
    const Vec2 lowest = glm::min(getContentSize().asVec2() - getInnerContainerSize().asVec2(), Vec2(0));
    return glm::clamp(position, lowest, Vec2(0));
}

Vec2 ScrollView::alongDirection(Vec2 offset) const {
    return {m_direction == Direction::Vertical ? 0 : offset.x,
            m_direction == Direction::Horizontal ? 0 : offset.y};
}

Vec2 ScrollView::flickVelocity() const {
    if (m_recentDrag.empty())
        return {0, 0};
    Vec2 way{0, 0};
    for (const DragSample& sample : m_recentDrag)
        way += sample.offset;
    // The first sample's own way took about a frame.
    const auto seconds = static_cast<float>(m_time - m_recentDrag.front().time + 1.0 / 60);
    // 60 points since a sample 0.05 s old give 60 / (0.05 + 1/60) = 900 points a second. The limit
    // applies to each axis apart.
    return glm::clamp(way / seconds, -maxSpeed, maxSpeed);
}

void ScrollView::layOutBar() {
    const Size view = getContentSize();
    const float hidden = getInnerContainerSize().height - view.height;
    m_barNode->setVisible(m_bar.width > 0 && hidden > 0);
    if (!m_barNode->isVisible())
        return;

    // Without margins, a 400-point view of 1600 points gets a bar of 100. At y = -600, half of the
    // hidden 1200, its lower end is at 150. Clamping the progress keeps the bar on its track
    // during an overshoot.
    const float track = view.height - 2 * m_bar.margin.y;
    const float length = std::max(minBarLength, track * view.height / getInnerContainerSize().height);
    const float progress = std::clamp(-getInnerContainerPosition().y / hidden, 0.0f, 1.0f);
    m_barNode->setFill({m_bar.color.r, m_bar.color.g, m_bar.color.b, barOpacity});
    m_barNode->setContentSize({m_bar.width, length});
    m_barNode->setPosition(view.width - m_bar.margin.x - m_bar.width,
                           m_bar.margin.y + (track - length) * progress);
}
