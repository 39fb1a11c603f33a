#pragma once

#include "engine/graphics/DrawList.h"

#include <span>

class RenderBackend;

/// Records what nodes draw and hands it to the back end in as few batches as give the same picture. What
/// lies off screen or under an opaque backdrop is dropped, and a frame equal to the last is not drawn again.
class Renderer {
public:
    using Painter = std::function<void(Renderer&)>;

    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer();

    // Inside Node::draw and Node::visit

    /// Fills `area` with the `source` pixels of the material's texture (from its top left; a negative width
    /// or height mirrors them), multiplied by the premultiplied `color`.
    void drawQuad(const Material& material, const Rect& area, const Rect& source, Rgba color,
                  const Transform& toWorld);
    /// `color` has straight alpha.
    void fillRect(const Rect& area, Rgba color, const Transform& toWorld);
    /// Three vertices to a triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices, const Transform& toWorld);

    /// Until the matching pop, nothing is drawn outside `worldRect`. Scissors nest.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    /// Until the matching pop, drawing shows only where `mask` drew an alpha above the threshold, or only
    /// elsewhere when inverted. Masks nest, eight deep.
    void pushMask(const Painter& mask, float alphaThreshold, bool inverted);
    void popMask();

    /// The channels that later drawing may change. Every pass starts with all of them.
    void setColorMask(ColorMask mask);

    /// Runs `painter` after everything else in this pass, unclipped, so that it draws above it all.
    void drawOnTop(Painter painter);
    /// Runs `command` when the back end has drawn everything recorded before it. A frame that holds a
    /// command is never skipped.
    void addCommand(std::function<void()> command);
    /// Inside a command: pixels of the current target, bottom row first. Those outside it are transparent.
    std::vector<Rgba> readPixels(const PixelRect& rect);

    /// Whether anything inside `worldRect` could show.
    bool isInView(const Rect& worldRect) const;
    /// Pixels of the current target to a point.
    Vec2 getPixelScale() const;

    // Passes

    /// Draws world space (0, 0) to `designSize` into `viewport` of the window; the rest is black. False when
    /// the frame equals the last one, and the window should keep what it shows.
    bool drawFrame(const PixelRect& viewport, Size designSize, float time, const Painter& painter);
    /// The next frame is drawn even if nothing has changed.
    void invalidate();

    /// Records into `target`, a pixel to a point, until `endTexture` draws it all. Not during a frame.
    void beginTexture(Texture& target, Rgba clearColor);
    void endTexture();

    /// Of the last frame.
    int getDrawCallCount() const;
    /// False for the back end that draws nothing.
    bool drawsPixels() const;
    RenderBackend& backend() { return *m_backend; }

private:
    void beginPass(DrawList::Target target);
    void endRecording();
    DrawState stateFor(const Material& material) const;

    std::unique_ptr<RenderBackend> m_backend;
    DrawList m_list;
    DrawList m_lastFrame;
    bool m_lastFrameShows = false;
    float m_time = 0;

    std::vector<Rect> m_scissors; ///< In world space; the first is the whole target.
    MaskState m_mask;
    ColorMask m_colorMask;
    std::vector<Painter> m_paintersOnTop;
    std::vector<Vertex> m_transformed;
};
