/*
 * Fills the layer's content rectangle, from its local origin, with its colour at the displayed
 * opacity.
 */
#include "engine/graphics/Renderer.h"
#include "engine/scene/Layer.h"

void ColorLayer::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const Rgb color = getColor();
    const Size size = getContentSize();
    renderer.fillRect({0, 0, size.width, size.height}, {color.r, color.g, color.b, getDisplayedOpacity()},
                      nodeToWorld);
}
