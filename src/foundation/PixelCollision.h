#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

#include <initializer_list>
#include <memory>
#include <vector>

class DrawNode;
class RenderTexture;
class ShaderProgram;
class Sprite;

/// Tells whether sprites overlap pixel by pixel, by drawing one red and one blue off screen and looking for
/// a pixel that is both. Only what is on screen counts, and children do not. Each test waits for the graphics
/// device, and none may run while a frame is being drawn.
class PixelCollision {
public:
    /// Reads back a rectangle of the current target, once everything before it has been drawn.
    class PixelReaderNode : public Node {
    public:
        static PixelReaderNode* create(Vec2 readPoint);
        explicit PixelReaderNode(Vec2 readPoint);

        void setReadArea(const PixelRect& area) { m_readArea = area; }
        /// Bottom row first.
        const std::vector<Rgba>& getPixels() const { return m_buffer; }
        void draw(Renderer& renderer, const Transform& nodeToWorld) override;

    private:
        PixelRect m_readArea;
        std::vector<Rgba> m_buffer;
    };

    static PixelCollision* getInstance();
    /// Call it before the engine goes.
    static void destroyInstance();

    PixelCollision();
    virtual ~PixelCollision();

    /// A pixel test leaves both sprites with the standard shader and blending.
    bool collidesWithSprite(Sprite* a, Sprite* b, bool pixelPerfect = true);
    /// Whether the sprite has some red at `point`, which is in its parent's space.
    bool collidesWithPoint(Sprite* sprite, Vec2 point);
    /// Tests every pair, and marks the overlapping pixels on `marks`, in world space.
    bool collidesWithSpriteDraw(Sprite* a, Sprite* b, DrawNode* marks,
                                std::initializer_list<Sprite*> others = {});

    /// A red rectangle with a border, for inspection.
    static DrawNode* drawRect(const Rect& rect, Rgba border);
    static Rect getIntersection(const Rect& a, const Rect& b);

    /// Adds the sprite's shape, in solid red or blue, to what `renderer` is drawing.
    void renderSprite(Sprite* sprite, Renderer& renderer, bool red);
    static void resetSprite(Sprite* sprite);

private:
    /// In world space.
    std::vector<Vec2> findSharedPixels(Sprite* red, Sprite* blue);
    const std::vector<Rgba>& endAndRead(Renderer& renderer, const PixelRect& area);

    static std::unique_ptr<PixelCollision> s_instance;

    RefPtr<ShaderProgram> m_solidColorProgram;
    RefPtr<RenderTexture> m_renderTexture;
    RefPtr<PixelReaderNode> m_pixelReader;
};
