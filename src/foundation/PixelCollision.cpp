/*
 * Finds overlaps by drawing into one off-screen texture and reading the pixels back.
 * findSharedPixels narrows the work to where both bounds and the texture meet, draws one sprite in
 * red and the other in blue with additive blending, and collects the pixels that hold both.
 * collidesWithPoint draws one sprite in its own colours and reads a single pixel. Both run begin,
 * draw and endAndRead in that order, and share the texture and the reader node, so one test has to
 * finish before the next begins.
 */
#include "foundation/PixelCollision.h"

#include "engine/Engine.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

Rect worldBounds(const Sprite& sprite) {
    const auto [width, height] = sprite.getContentSize();
    return sprite.getNodeToWorldTransform().bounds({0, 0, width, height});
}

/// The pixels that the rectangle touches.
PixelRect toPixels(const Rect& rect) {
    // Rounds outward: x 1.5 and width 2 cover 1.5 to 3.5, so the result starts at 1 and is 3 wide.
    const int x = static_cast<int>(std::floor(rect.x));
    const int y = static_cast<int>(std::floor(rect.y));
    return {x, y, static_cast<int>(std::ceil(rect.maxX())) - x, static_cast<int>(std::ceil(rect.maxY())) - y};
}

PixelRect pixelAt(Vec2 point) {
    // Floored first so that one pixel comes out; a point at 3.7 would otherwise span 3.7 to 4.7
    // and touch two.
    return toPixels({std::floor(point.x), std::floor(point.y), 1, 1});
}

void drawAlone(Sprite& sprite, Renderer& renderer) {
    if (sprite.isVisible())
        sprite.draw(renderer, sprite.getNodeToWorldTransform());
}

} // namespace

PixelCollision::PixelReaderNode* PixelCollision::PixelReaderNode::create(Vec2 readPoint) {
    return makeAutoreleased<PixelReaderNode>(readPoint);
}

PixelCollision::PixelReaderNode::PixelReaderNode(Vec2 readPoint)
    : m_readArea(pixelAt(readPoint)), m_buffer(1) {}

void PixelCollision::PixelReaderNode::draw(Renderer& renderer, const Transform&) {
    // The buffer has the right size at once but stays zeroed until the renderer runs the command;
    // the captured RefPtr keeps this node alive until then.
    m_buffer.assign(static_cast<std::size_t>(m_readArea.width) * m_readArea.height, {});
    renderer.addCommand(
        [self = RefPtr(this), &renderer] { self->m_buffer = renderer.readPixels(self->m_readArea); });
}

std::unique_ptr<PixelCollision> PixelCollision::s_instance;

PixelCollision* PixelCollision::getInstance() {
    if (!s_instance)
        s_instance = std::make_unique<PixelCollision>();
    return s_instance.get();
}

void PixelCollision::destroyInstance() {
    s_instance.reset();
}

PixelCollision::PixelCollision()
    : m_solidColorProgram(
          Engine::get().shaders().load("raw/solidcolorshader.vsh", "raw/solidcolorshader.fsh")),
      m_pixelReader(PixelReaderNode::create({0, 0})) {
    const auto [width, height] = Engine::get().getDesignSize();
    m_renderTexture = makeRef<RenderTexture>(static_cast<int>(width), static_cast<int>(height));
}

PixelCollision::~PixelCollision() = default;

bool PixelCollision::collidesWithSprite(Sprite* a, Sprite* b, bool pixelPerfect) {
    return pixelPerfect ? !findSharedPixels(a, b).empty() : worldBounds(*a).intersects(worldBounds(*b));
}

bool PixelCollision::collidesWithPoint(Sprite* sprite, Vec2 point) {
    const Node* parent = sprite->getParent();
    Renderer& renderer = m_renderTexture->begin();
    renderer.setColorMask({.green = false, .blue = false});
    drawAlone(*sprite, renderer);
    renderer.setColorMask({});
    return endAndRead(renderer, pixelAt(parent ? parent->convertToWorldSpace(point) : point)).front().r != 0;
}

bool PixelCollision::collidesWithSpriteDraw(Sprite* a, Sprite* b, DrawNode* marks,
                                            std::initializer_list<Sprite*> others) {
    constexpr Rgba markColor{0, 0, 255, 255};
    std::vector<Sprite*> sprites{a, b};
    sprites.insert(sprites.end(), others);
    // Null entries are dropped here, so a, b and others may hold them.
    std::erase(sprites, nullptr);

    bool collided = false;
    // Each pair comes up twice, once with the colours swapped, so a shared pixel can be marked
    // twice.
    for (Sprite* red : sprites) {
        for (Sprite* blue : sprites) {
            if (red == blue)
                continue;
            for (const Vec2 pixel : findSharedPixels(red, blue)) {
                marks->drawPoint(pixel, 1, markColor);
                collided = true;
            }
        }
    }
    return collided;
}

std::vector<Vec2> PixelCollision::findSharedPixels(Sprite* red, Sprite* blue) {
    const Rect overlap = getIntersection(worldBounds(*red), worldBounds(*blue));
    const Rect onScreen = getIntersection(overlap, m_renderTexture->getTexture()->getRect());
    // Rectangles that do not meet give a negative side: 0 to 2 and 5 to 6 give a width of -3. The
    // negated test turns away NaN as well.
    if (!(onScreen.width > 0 && onScreen.height > 0))
        return {};

    Renderer& renderer = m_renderTexture->begin();
    renderSprite(red, renderer, true);
    renderSprite(blue, renderer, false);
    const PixelRect area = toPixels(onScreen);
    const std::vector<Rgba>& pixels = endAndRead(renderer, area);
    resetSprite(red);
    resetSprite(blue);

    std::vector<Vec2> shared;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        // Pixels run row by row: in an area 4 wide, index 6 is column 2 of row 1, added to the
        // area's own corner.
        if (pixels[i].r != 0 && pixels[i].b != 0)
            shared.emplace_back(area.x + i % area.width, area.y + i / area.width);
    }
    return shared;
}

const std::vector<Rgba>& PixelCollision::endAndRead(Renderer& renderer, const PixelRect& area) {
    m_pixelReader->setReadArea(area);
    // Visiting queues the read behind the sprites' drawing, and end has to come before getPixels,
    // or the buffer could still hold zeros.
    m_pixelReader->visit(renderer, {});
    m_renderTexture->end();
    return m_pixelReader->getPixels();
}

void PixelCollision::renderSprite(Sprite* sprite, Renderer& renderer, bool red) {
    sprite->setShader(m_solidColorProgram);
    sprite->setUniform("u_color_red", red ? 255 : 0);
    sprite->setUniform("u_color_blue", red ? 0 : 255);
    // With the standard blending, an opaque second sprite would cover the first, and no pixel
    // would hold both colours.
    sprite->setBlendFunc(blend::additive);
    drawAlone(*sprite, renderer);
}

void PixelCollision::resetSprite(Sprite* sprite) {
    sprite->setShader(nullptr);
    sprite->setBlendFunc(blend::premultipliedAlpha);
}

DrawNode* PixelCollision::drawRect(const Rect& rect, Rgba border) {
    const Vec2 corners[] = {
        rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}};
    DrawNode* node = DrawNode::create(2);
    node->drawPolygon(corners, {255, 0, 0, 255}, 1, border);
    return node;
}

Rect PixelCollision::getIntersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.maxX(), b.maxX()) - x, std::min(a.maxY(), b.maxY()) - y};
}
