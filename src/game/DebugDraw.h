/*
 * Adapts Box2D's debug drawing to the engine's shapes: drawWorld passes this object to a world,
 * which calls the overridden methods back to fill one shared node.
 */
#pragma once

#include "engine/graphics/DrawNode.h"

#include <box2d/b2_draw.h>

class b2World;

/// Shows what the physics library sees, above everything else.
class DebugDraw : public b2Draw {
public:
    // The world keeps a pointer to this object afterwards, so it must not be debug-drawn elsewhere
    // once this is destroyed.
    void drawWorld(b2World& world, Renderer& renderer, const Transform& sceneToWorld);

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

private:
    // Holds the shapes of the latest drawWorld, which clears it first.
    RefPtr<DrawNode> m_shapes = makeRef<DrawNode>();
};
