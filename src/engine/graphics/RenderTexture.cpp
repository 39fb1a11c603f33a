/*
 * Lends a texture to the engine's shared renderer as its target: begin opens a pass on it and end
 * draws what was recorded, so a begin needs its end before any other pass starts.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"

RenderTexture* RenderTexture::create(int width, int height) {
    if (!Image::isValidSize(width, height)) {
        logError("Cannot make a render texture of {} x {}", width, height);
        return nullptr;
    }
    return makeAutoreleased<RenderTexture>(width, height);
}

RenderTexture::RenderTexture(int width, int height)
    : m_texture(makeRef<Texture>(width, height, nullptr, "render texture")) {}

Renderer& RenderTexture::begin(Rgba clearColor) {
    Renderer& renderer = Engine::get().renderer();
    renderer.beginTexture(*m_texture, clearColor);
    return renderer;
}

void RenderTexture::end() {
    Engine::get().renderer().endTexture();
}
