// What every screen is put together from. Each `add` function makes a node, places it on `parent` and
// returns it. None returns null: what is missing is logged, and an empty sprite or the system font stands in.
#pragma once

#include "engine/graphics/Label.h"
#include "foundation/TouchSprite.h"

#include <string_view>

inline constexpr Size screenSize{720, 1280};
inline constexpr Vec2 screenCentre{360, 640};

namespace anchors {
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 topRight{1, 1};
} // namespace anchors

/// Places any node, and returns it with its type. Null is ignored.
template <class T>
T* place(Node* parent, T* node, Vec2 position, int zOrder = 0) {
    if (node) {
        node->setPosition(position);
        parent->addChild(node, zOrder);
    }
    return node;
}

/// An empty full-screen layer that groups other nodes.
Node* addGroup(Node* parent, bool visible = true, int zOrder = 0);

/// From a sprite frame.
Sprite* addSprite(Node* parent, std::string_view frame, Vec2 position, int zOrder = 0);
/// From an image file.
Sprite* addSpriteFile(Node* parent, std::string_view file, Vec2 position, int zOrder = 0);

/// From a sprite frame, with the automatic selected image.
TouchSprite* addButton(Node* parent, std::string_view frame, Vec2 position, ClickCallBack onClick,
                       int zOrder = 0);
/// From an image file, with the automatic selected image.
TouchSprite* addButtonFile(Node* parent, std::string_view file, Vec2 position, ClickCallBack onClick,
                           int zOrder = 0);
/// A sprite frame that takes touches and does not change under the finger, such as a panel.
TouchSprite* addTouchSprite(Node* parent, std::string_view frame, Vec2 position, ClickCallBack onClick,
                            int zOrder = 0);

/// In the system font. With a `width`, lines wrap at it and are centred.
Label* addLabel(Node* parent, std::string_view text, float fontSize, Vec2 position, Rgb color = colors::white,
                float width = 0, int zOrder = 0);
/// In a bitmap font, such as "fonts/num9.fnt".
Label* addBitmapLabel(Node* parent, std::string_view font, std::string_view text, Vec2 position,
                      Vec2 anchor = {0.5f, 0.5f}, int zOrder = 0);

/// Black at opacity 196 over the design screen. Without a callback it lets touches through.
TouchSprite* addDimmer(Node* parent, ClickCallBack onClick = {}, int zOrder = 0);
/// Undoes the UI scale, so that a full-screen node still covers the screen inside a scaled layer.
void coverScreen(Node* node);

/// Shows one of two nodes that share a place, and hides the other.
void showOneOf(Node* first, Node* second, bool showFirst);
/// Null is ignored.
void stopAndHide(Node* node);

/// Swells to the scale `peak` in 0.35 s, waits 0.01 s and shrinks back to `rest`, for ever.
ActionPtr pulseForever(float peak, float rest = 1);
/// One anticlockwise turn a second, for ever.
ActionPtr spinForever();
