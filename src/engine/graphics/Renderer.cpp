/*
 * Records a pass into a DrawList and has the back end execute it. beginPass sets the outermost
 * scissor, drawing calls add world-space triangles tagged with the current scissor, mask and
 * colour mask, and endRecording runs the painters held back for the top. drawFrame executes the
 * list only if it differs from the last frame drawn or that one was invalidated, while endTexture
 * always executes. Passes share one list and one scissor stack, so they must not overlap, and each
 * push needs its pop.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/RenderBackend.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

/// Square points. Drawing a smaller quad without blending saves less than breaking its batch costs.
constexpr float minUnblendedArea = 160 * 160;
/// Points by which a backdrop may fall short of the edge; far less than a pixel.
constexpr float coverTolerance = 0.01f;
constexpr Rgba barColor{0, 0, 0, 255};

// The vertices must not be empty, as the first one seeds both corners.
Rect boundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Rects that do not meet give an empty one on the edge of `a`, not a negative size: 0 to 100 with
// 150 to 200 gives x 100, width 0.
Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::clamp(b.x, a.x, a.maxX());
    const float y = std::clamp(b.y, a.y, a.maxY());
    return {x, y, std::clamp(b.maxX(), x, a.maxX()) - x, std::clamp(b.maxY(), y, a.maxY()) - y};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x + coverTolerance && outer.y <= inner.y + coverTolerance &&
           outer.maxX() >= inner.maxX() - coverTolerance && outer.maxY() >= inner.maxY() - coverTolerance;
}

// Under a rotation or skew the bounds are larger than the quad itself, so they could not prove
// that it covers anything.
bool isUpright(const Transform& transform) {
    return transform.matrix[0].y == 0 && transform.matrix[1].x == 0;
}

bool isPlain(const Material& material) {
    return !material.shader && material.blend == blend::premultipliedAlpha;
}

} // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : m_backend(std::move(backend)) {}

Renderer::~Renderer() = default;

// Recording

DrawState Renderer::stateFor(const Material& material) const {
    DrawState state{material.texture, material.shader, material.blend, std::nullopt, m_mask, m_colorMask};
    if (material.shader && material.uniforms)
        state.uniforms = *material.uniforms;
    // The first scissor is the whole target and needs no clipping.
    if (m_scissors.size() > 1) {
        const Rect& world = m_scissors.back();
        const PixelRect& viewport = m_list.target().viewport;
        // Edges are rounded, not sizes, so scissors that touch in the world also touch in pixels.
        // At scale 1.25, x from 3 to 7 becomes 4 to 9, a width of 5.
        const glm::ivec2 low = glm::round(world.origin() * getPixelScale());
        const glm::ivec2 high = glm::round(Vec2(world.maxX(), world.maxY()) * getPixelScale());
        state.scissor = PixelRect{viewport.x + low.x, viewport.y + low.y, high.x - low.x, high.y - low.y};
    }
    return state;
}

void Renderer::drawQuad(const Material& material, const Rect& area, const Rect& source, Rgba color,
                        const Transform& toWorld) {
    // A fully transparent colour changes nothing under plain blending, but another blend or shader
    // might still alter pixels.
    if (area.width == 0 || area.height == 0 || (color == Rgba{} && isPlain(material)))
        return;

    const Vec2 textureSize = material.texture ? material.texture->getContentSize().asVec2() : Vec2(1);
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{toWorld * Vec2(x, y), Vec2(u, v) / textureSize, color};
    };
    // World y points up while texture rows count down, so the bottom corners take the source's
    // maxY.
    const Vertex bottomLeft = corner(area.x, area.y, source.x, source.maxY());
    const Vertex bottomRight = corner(area.maxX(), area.y, source.maxX(), source.maxY());
    const Vertex topLeft = corner(area.x, area.maxY(), source.x, source.y);
    const Vertex topRight = corner(area.maxX(), area.maxY(), source.maxX(), source.y);
    const Vertex vertices[] = {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};

    const Rect bounds = boundsOf(vertices);
    if (!isInView(bounds))
        return;
    if (material.texture)
        m_backend->prepare(*material.texture);

    DrawState state = stateFor(material);
    // At full alpha the standard blend keeps nothing of the destination, so replacing gives the
    // same pixels.
    if (isPlain(material) && color.a == 255 && bounds.width * bounds.height >= minUnblendedArea &&
        (!material.texture || material.texture->isOpaque(source))) {
        state.blend = blend::replace;
        // Earlier triangles may go only if this quad overwrites every pixel of the target in all
        // channels. A mask, a colour mask, a turned quad or a tighter scissor would let them show.
        // This has to come before the quad is added, or it would be dropped too.
        const bool unrestricted = m_mask == MaskState{} && m_colorMask == ColorMask{};
        if (unrestricted && isUpright(toWorld) &&
            covers(intersection(m_scissors.back(), bounds), m_scissors.front()))
            m_list.dropHidden();
    }
    m_list.addTriangles(std::move(state), vertices, bounds);
}

void Renderer::fillRect(const Rect& area, Rgba color, const Transform& toWorld) {
    drawQuad({}, area, {}, premultiplied(color), toWorld);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             const Transform& toWorld) {
    assert(vertices.size() % 3 == 0);
    if (vertices.empty())
        return;
    // Triangles are stored in world space, so nodes with different transforms can share a batch.
    // The member buffer is reused to save allocations.
    m_transformed.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : m_transformed)
        vertex.position = toWorld * vertex.position;

    const Rect bounds = boundsOf(m_transformed);
    if (isInView(bounds))
        m_list.addTriangles(stateFor(material), m_transformed, bounds);
}

void Renderer::pushScissor(const Rect& worldRect) {
    // The sum is not finite if either edge is infinite or NaN; such a scissor becomes empty.
    const bool usable = std::isfinite(worldRect.maxX() + worldRect.maxY());
    m_scissors.push_back(intersection(m_scissors.back(), usable ? worldRect : Rect{}));
}

void Renderer::popScissor() {
    assert(m_scissors.size() > 1);
    m_scissors.pop_back();
}

// The mask is drawn while `depth` still counts only the masks around it, so it is clipped by those
// and writes the next free bit. A normal mask and then an inverted one give depth 2 with `passing`
// 1. A mask's painter must not push a mask itself.
void Renderer::pushMask(const Painter& mask, float alphaThreshold, bool inverted) {
    assert(m_mask.depth < 8 && !m_mask.writeThreshold);
    m_mask.writeThreshold = alphaThreshold;
    m_list.addMaskClear(stateFor({}));
    mask(*this);
    m_mask.writeThreshold.reset();

    if (!inverted)
        m_mask.passing |= 1 << m_mask.depth;
    ++m_mask.depth;
}

// Lowering the depth first makes the shift hit the innermost mask's bit. The bit must be cleared,
// since an inverted mask pushed later at this depth relies on finding it 0, as does the comparison
// with MaskState{} in drawQuad.
void Renderer::popMask() {
    assert(m_mask.depth > 0);
    --m_mask.depth;
    m_mask.passing &= ~(1 << m_mask.depth);
}

void Renderer::setColorMask(ColorMask mask) {
    m_colorMask = mask;
}

void Renderer::drawOnTop(Painter painter) {
    m_paintersOnTop.push_back(std::move(painter));
}

void Renderer::addCommand(std::function<void()> command) {
    m_list.addCommand(std::move(command));
}

std::vector<Rgba> Renderer::readPixels(const PixelRect& rect) {
    return rect.width > 0 && rect.height > 0 ? m_backend->readPixels(rect) : std::vector<Rgba>();
}

bool Renderer::isInView(const Rect& worldRect) const {
    assert(!m_scissors.empty() && "drawing belongs inside a pass");
    return m_scissors.back().intersects(worldRect);
}

Vec2 Renderer::getPixelScale() const {
    const DrawList::Target& target = m_list.target();
    return Vec2(target.viewport.width, target.viewport.height) / target.worldSize.asVec2();
}

// Passes

void Renderer::beginPass(DrawList::Target target) {
    assert(m_scissors.empty() && "passes do not nest");
    // Drawing is tested against the last scissor, so the stack must hold one throughout the pass.
    m_scissors.push_back({0, 0, target.worldSize.width, target.worldSize.height});
    m_colorMask = {};
    m_list.reset(std::move(target));
}

void Renderer::endRecording() {
    // A painter may call drawOnTop itself. Taking the list out first keeps that from disturbing
    // the loop, and the next round runs what was added. The scissors must last until then.
    while (!m_paintersOnTop.empty()) {
        for (const Painter& painter : std::exchange(m_paintersOnTop, {}))
            painter(*this);
    }
    m_scissors.clear();
}

bool Renderer::drawFrame(const PixelRect& viewport, Size designSize, float time, const Painter& painter) {
    beginPass({nullptr, viewport, designSize, barColor});
    painter(*this);
    endRecording();

    const bool changed = !m_lastFrameShows || !m_list.looksLike(m_lastFrame);
    if (changed) {
        m_backend->execute(m_list, time);
        // The kept frame holds its textures, so no new one can come by the same address and pass for it.
        std::swap(m_list, m_lastFrame);
        m_lastFrameShows = true;
    }
    m_list.reset({});
    // Kept for endTexture, so off-screen passes use the time of the latest frame.
    m_time = time;
    return changed;
}

void Renderer::invalidate() {
    m_lastFrameShows = false;
}

void Renderer::beginTexture(Texture& target, Rgba clearColor) {
    beginPass({&target,
               {0, 0, target.getWidth(), target.getHeight()},
               target.getContentSize(),
               premultiplied(clearColor)});
}

void Renderer::endTexture() {
    endRecording();
    m_backend->execute(m_list, m_time);
    const Texture* target = m_list.target().texture;
    // States compare textures by identity, not by content. Without this, a frame that shows the
    // redrawn texture would equal the last one and be skipped.
    if (std::ranges::any_of(m_lastFrame.steps(),
                            [&](const auto& step) { return step.state.texture == target; }))
        invalidate();
    m_list.reset({});
}

int Renderer::getDrawCallCount() const {
    // Mask clears and commands are not counted. After a skipped frame this is still the count of
    // the last one drawn.
    return static_cast<int>(
        std::ranges::count(m_lastFrame.steps(), DrawList::Step::Kind::Triangles, &DrawList::Step::kind));
}

bool Renderer::drawsPixels() const {
    return m_backend->drawsPixels();
}
