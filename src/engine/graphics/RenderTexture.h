#pragma once

#include "engine/graphics/Texture.h"

class Renderer;

/// An off-screen RGBA picture to draw into, a pixel to a point. Not for use while a frame is being drawn.
///
///     Renderer& renderer = target->begin();
///     sprite->visit(renderer, sprite->getParent()->getNodeToWorldTransform());
///     renderer.addCommand([&] { pixels = renderer.readPixels(area); });
///     target->end();
class RenderTexture : public Ref {
public:
    /// Null, with one log line, for a size that no texture can have.
    static RenderTexture* create(int width, int height);

    RenderTexture(int width, int height);

    Renderer& begin(Rgba clearColor = {});
    /// Draws, and runs the commands, before it returns.
    void end();

    /// Its bottom row comes first, so a sprite shows it upright when flipped in y.
    Texture* getTexture() const { return m_texture; }

private:
    RefPtr<Texture> m_texture;
};
