// The pictures, sounds and small animations that both board engines use.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

class Node;
class SkeletonAnimation;
class TiledSprite;

namespace picture {
inline constexpr const char* whiteMan = "gameui/ingame_carrommen_2.webp";
inline constexpr const char* blackMan = "gameui/ingame_carrommen_1.webp";
inline constexpr const char* queen = "gameui/ingame_queen.webp";
inline constexpr const char* striker = "gameui/ingame_striker.webp";
} // namespace picture

/// The names of the children of a piece's container.
namespace part {
inline constexpr const char* face = "real_sprite";
inline constexpr const char* hitPoints = "hpLabel";
inline constexpr const char* hitLight = "spine_block_collide";
inline constexpr const char* lastManLight = "spine_lastWarn_sprite";
inline constexpr const char* numberLight = "spine_numberWarn_sprite";
/// A child of the striker's face.
inline constexpr const char* seatColour = "striker_tile";
} // namespace part

/// Of the guide, the placement marker and the rotate button, which lie over the pieces.
inline constexpr int guideZOrder = 100;
inline constexpr Vec2 shadowOffset{2, -2};

void playSound(std::string_view id);

/// The middle of a node, in its own space.
Vec2 middleOf(const Node* node);
/// Null when the piece has none.
Node* shadowOf(const Node* container);

/// The striker in the colour of each seat.
TiledSprite* makeSeatStrikers();
/// The skeleton that holds the board's effects, with nothing playing.
SkeletonAnimation* addBoardSkeleton(Node* parent, std::string name, Vec2 position);
/// The pulsing light on a man who must not fall yet.
void addWarningLight(Node* container, std::string name);
