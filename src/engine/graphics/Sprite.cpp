/*
 * Builds sprites and draws each as one quad. The makers with a picture all end in
 * `createWithSpriteFrame`, which passes on a null from a failed lookup. The frame supplies texture
 * and name, but the texture rectangle is kept apart and can change later; `draw` takes its source
 * from that rectangle and its target from the content size.
 */
#include "engine/graphics/Sprite.h"

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

Sprite* Sprite::create() {
    return createInitialised<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    return createWithTexture(Engine::get().textures().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(Engine::get().spriteFrames().get(name));
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    m_frame = frame;
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // After `setTextureRect` the stored frame no longer matches. A new one is made rather than the
    // old one changed, since other sprites or the frame cache may hold it.
    if (!m_frame || m_frame->getRect() == m_textureRect)
        return m_frame;
    return makeAutoreleased<SpriteFrame>(getTexture(), m_textureRect, m_frame->getName());
}

// Null drops the frame alone; rectangle and content size stay, so the plain rectangle is as large
// as the picture was.
void Sprite::setTexture(Texture* texture) {
    if (texture)
        setSpriteFrame(SpriteFrame::create(texture));
    else
        m_frame.reset();
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    // Overwrites the content size, so a size meant to stretch the picture must be set after the
    // frame or rectangle.
    setContentSize(rect.size());
}

std::string_view Sprite::getPictureName() const {
    return m_frame ? m_frame->getName() : std::string_view();
}

void Sprite::setShader(ShaderProgram* shader) {
    m_shader = shader;
    m_uniforms.clear();
}

void Sprite::draw(Renderer& renderer, const Transform& nodeToWorld) {
    // A sprite that only groups others has a content size but no texture rectangle.
    if (m_textureRect.width <= 0 || m_textureRect.height <= 0)
        return;
    const Rect& rect = m_textureRect;
    // A flip starts at the far edge and runs backwards: x 10 and width 20 become x 30 and width
    // -20. The target quad stays the same.
    const Rect source{m_flippedX ? rect.maxX() : rect.x, m_flippedY ? rect.maxY() : rect.y,
                      m_flippedX ? -rect.width : rect.width, m_flippedY ? -rect.height : rect.height};
    const Size size = getContentSize();
    renderer.drawQuad(material(), {0, 0, size.width, size.height}, source, vertexColor(), nodeToWorld);
}
