// Looks for a sprite, each made by replacing its shader. All ignore a null sprite.
#pragma once

class Sprite;

namespace qnutils {

/// Brightened.
void selectSprite(Sprite* sprite);
/// Outlined.
void selectSprite2(Sprite* sprite);
/// Returns `sprite`.
Sprite* graySprite(Sprite* sprite);
void blurSprite(Sprite* sprite);
/// Half transparent.
void alphaSprite(Sprite* sprite);
void bluralphaSprite(Sprite* sprite);
/// Undoes any of the above.
void removeShader(Sprite* sprite);

} // namespace qnutils
