/*
 * Turns points, lines, polygons and circles into one growing list of premultiplied triangles.
 * Points, lines and borders go through stroke, which makes a quad of each; quads and fills alike
 * end in fillConvex, the one place that adds vertices. draw hands over the whole list again each
 * time, so shapes last until clear.
 */
#include "engine/graphics/DrawNode.h"

#include "engine/graphics/Renderer.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <numbers>

DrawNode* DrawNode::create(float lineWidth) {
    return makeAutoreleased<DrawNode>(lineWidth);
}

void DrawNode::fillConvex(std::span<const Vec2> corners, Rgba color) {
    if (color.a == 0)
        return;
    // A fan around the first corner: 5 corners give 3 triangles, and fewer than 3 give none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]})
            m_vertices.push_back({corner, {0, 0}, premultiplied(color)});
    }
}

void DrawNode::stroke(Vec2 from, Vec2 to, float width, Rgba color) {
    // Equal ends leave no direction to normalise.
    if (from == to || width <= 0)
        return;
    const Vec2 along = glm::normalize(to - from) * (width / 2);
    const Vec2 across{-along.y, along.x};
    fillConvex(std::array{from + across, from - across, to - across, to + across}, color);
}

void DrawNode::drawPoint(Vec2 point, float size, Rgba color) {
    const Vec2 half{size / 2, 0};
    stroke(point - half, point + half, size, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Rgba color) {
    stroke(from, to, m_lineWidth, color);
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Rgba fill, float borderWidth, Rgba border) {
    fillConvex(corners, fill);
    // The modulo joins the last corner back to the first. Borders are centred on the edge, half of
    // them inside the shape.
    for (std::size_t i = 0; i < corners.size(); ++i)
        stroke(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
}

void DrawNode::drawCircle(Vec2 centre, float radius, Rgba fill, Rgba border) {
    std::array<Vec2, 32> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / corners.size();
        corners[i] = centre + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    drawPolygon(corners, fill, m_lineWidth, border);
}

void DrawNode::draw(Renderer& renderer, const Transform& nodeToWorld) {
    renderer.drawTriangles({}, m_vertices, nodeToWorld);
}
