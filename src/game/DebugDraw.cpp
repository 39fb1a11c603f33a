/*
 * Turns Box2D's debug callbacks into shapes of a DrawNode and queues them to be drawn on top.
 * drawWorld empties the node, lets the world call the Draw methods back, and then hands the node
 * to the renderer. Points arrive in metres and are converted where a shape is added to the node.
 */
#include "game/DebugDraw.h"

#include "engine/graphics/Renderer.h"
#include "game/Board.h"

#include <box2d/b2_world.h>

#include <algorithm>

using board::toPixels;

namespace {

Rgba toRgba(const b2Color& color) {
    // Expects values from 0 to 1 and cuts off the fraction, so 0.5 becomes 127.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace

void DebugDraw::drawWorld(b2World& world, Renderer& renderer, const Transform& sceneToWorld) {
    m_shapes->clear();
    world.SetDebugDraw(this);
    world.DebugDraw();
    // The callback shares the node instead of copying its shapes, so clearing it before the
    // callback runs would lose them.
    renderer.drawOnTop([shapes = m_shapes, sceneToWorld](Renderer& top) { shapes->draw(top, sceneToWorld); });
}

void DebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    std::vector<Vec2> corners(count);
    std::transform(vertices, vertices + count, corners.begin(), toPixels);
    m_shapes->drawPolygon(corners, {}, 1, toRgba(color));
}

void DebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    DrawPolygon(vertices, count, color);
}

void DebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
    // toPixels converts points only, so the radius needs its own scaling.
    m_shapes->drawCircle(toPixels(centre), radius * board::pixelsPerMetre, {}, toRgba(color));
}

void DebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                const b2Color& color) {
    DrawCircle(centre, radius, color);
    // The line from the centre to the rim shows how far the body has turned.
    DrawSegment(centre, centre + radius * axis, color);
}

void DebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    m_shapes->drawLine(toPixels(from), toPixels(to), toRgba(color));
}

void DebugDraw::DrawTransform(const b2Transform& transform) {
    // In metres, as DrawSegment does the conversion.
    constexpr float axisLength = 0.2f;
    DrawSegment(transform.p, transform.p + axisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + axisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void DebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    m_shapes->drawPoint(toPixels(point), size, toRgba(color));
}
