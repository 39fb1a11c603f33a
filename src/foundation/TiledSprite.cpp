#include "foundation/TiledSprite.h"

#include "engine/Engine.h"
#include "engine/graphics/TextureCache.h"

TiledSprite* TiledSprite::create(std::initializer_list<std::string_view> files) {
    auto* sprite = makeAutoreleased<TiledSprite>();
    for (const std::string_view file : files)
        sprite->addFrame(SpriteFrame::create(Engine::get().textures().load(file)));
    sprite->setTileIndex(0);
    return sprite;
}

TiledSprite* TiledSprite::createWithSpriteFrameName(std::initializer_list<std::string_view> names) {
    auto* sprite = makeAutoreleased<TiledSprite>();
    for (const std::string_view name : names)
        sprite->addFrame(Engine::get().spriteFrames().get(name));
    sprite->setTileIndex(0);
    return sprite;
}

void TiledSprite::addFrame(SpriteFrame* frame) {
    if (frame)
        m_frames.emplace_back(frame);
}

void TiledSprite::setTileIndex(int index) {
    if (m_frames.empty())
        return;
    m_tileIndex = index >= 0 && index < getFrameCount() ? index : 0;
    setSpriteFrame(m_frames[m_tileIndex]);
}

Rect TiledSprite::rect() const {
    const auto [width, height] = getContentSize();
    return {-width / 2, -height / 2, width, height};
}
