#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Node.h"

#include <span>

/// Keeps plain shapes, in its own space, until it is cleared. Colours have straight alpha.
class DrawNode : public Node {
public:
    static DrawNode* create(float lineWidth = 2);

    explicit DrawNode(float lineWidth = 2) : m_lineWidth(lineWidth) {}

    /// A square of side `size` about the point.
    void drawPoint(Vec2 point, float size, Rgba color);
    void drawLine(Vec2 from, Vec2 to, Rgba color);
    /// Convex. A transparent `fill` leaves only the border.
    void drawPolygon(std::span<const Vec2> corners, Rgba fill, float borderWidth, Rgba border);
    void drawCircle(Vec2 centre, float radius, Rgba fill, Rgba border);
    void clear() { m_vertices.clear(); }

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    void fillConvex(std::span<const Vec2> corners, Rgba color);
    void stroke(Vec2 from, Vec2 to, float width, Rgba color);

    float m_lineWidth;
    std::vector<Vertex> m_vertices;
};
