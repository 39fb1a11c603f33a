/*
 * Draws a picture as a grid of three by three quads that together fill the content size. cut works
 * out the slice edges of one axis at a time, and draw pairs the rows with the columns, turning
 * rows counted from the top into areas measured from the bottom.
 */
#include "engine/graphics/NineSlice.h"

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <array>

namespace {

/// The four edges of the three slices along one axis.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// A picture of 30 with its middle from 10 to 20, in a panel of 100, gives source edges 0, 10, 20,
// 30 and target edges 0, 10, 90, 100. In a panel of 10 both ends shrink by half, so the target
// edges are 0, 5, 5, 10 and the middle vanishes.
Cuts cut(float pictureLength, float middleStart, float middleLength, float panelLength) {
    const float head = std::clamp(middleStart, 0.0f, pictureLength);
    const float middleEnd = std::clamp(middleStart + middleLength, head, pictureLength);
    const float tail = pictureLength - middleEnd;
    const float shrink = head + tail > panelLength ? panelLength / (head + tail) : 1;
    return {{0, head, middleEnd, pictureLength},
            {0, head * shrink, panelLength - tail * shrink, panelLength}};
}

} // namespace

NineSlice* NineSlice::createWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    SpriteFrame* frame = Engine::get().spriteFrames().get(name);
    if (!frame)
        return nullptr;
    auto* panel = makeAutoreleased<NineSlice>(capInsets);
    panel->setSpriteFrame(frame);
    return panel;
}

void NineSlice::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const Rect& picture = getTextureRect();
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const Cuts x = cut(picture.width, m_capInsets.x, m_capInsets.width, size.width);
    const Cuts y = cut(picture.height, m_capInsets.y, m_capInsets.height, size.height);

    // Rows count from the top, as the picture's do.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{x.target[column], size.height - y.target[row + 1],
                            x.target[column + 1] - x.target[column], y.target[row + 1] - y.target[row]};
            const Rect source{picture.x + x.source[column], picture.y + y.source[row],
                              x.source[column + 1] - x.source[column], y.source[row + 1] - y.source[row]};
            // drawQuad skips slices without width or height, such as a middle that has vanished.
            renderer.drawQuad(material(), area, source, vertexColor(), nodeToWorld);
        }
    }
}
