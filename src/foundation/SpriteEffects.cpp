#include "foundation/SpriteEffects.h"

#include "engine/Engine.h"
#include "engine/graphics/Sprite.h"

namespace qnutils {
namespace {

void applyEffect(Sprite* sprite, std::string_view fragmentFile) {
    if (sprite)
        sprite->setShader(Engine::get().shaders().load("raw/vertex.vsh", fragmentFile));
}

void applyBlur(Sprite* sprite, std::string_view fragmentFile) {
    applyEffect(sprite, fragmentFile);
    if (sprite)
        sprite->setUniform("u_stepSize", sprite->getContentSize().asVec2());
}

} // namespace

void selectSprite(Sprite* sprite) {
    applyEffect(sprite, "raw/select.fsh");
}

void selectSprite2(Sprite* sprite) {
    applyEffect(sprite, "raw/outline.fsh");
}

Sprite* graySprite(Sprite* sprite) {
    applyEffect(sprite, "raw/gray.fsh");
    return sprite;
}

void blurSprite(Sprite* sprite) {
    applyBlur(sprite, "raw/blur.fsh");
}

void alphaSprite(Sprite* sprite) {
    applyEffect(sprite, "raw/alpha.fsh");
}

void bluralphaSprite(Sprite* sprite) {
    applyBlur(sprite, "raw/bluralpha.fsh");
}

void removeShader(Sprite* sprite) {
    if (sprite)
        sprite->setShader(nullptr);
}

} // namespace qnutils
