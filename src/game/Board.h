// The measures of the board. There are three units: metres (b2Vec2, the physics), scene pixels (Vec2, the
// 720 x 1280 screen with y up) and board pixels (scene pixels with the board's lower left corner as origin).
// Everything here is in scene pixels unless it says otherwise.
#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_math.h>

#include <array>

namespace board {

inline constexpr float pixelsPerMetre = 128;
/// Added to a board pixel's y to give a scene pixel's.
inline constexpr float bottom = 120;

inline constexpr float manRadius = 15;
inline constexpr float strikerRadius = 19;
/// Between the centres of the striker and a man that it touches.
inline constexpr float contactDistance = manRadius + strikerRadius;
inline constexpr float blockSize = 38;
inline constexpr int menPerColour = 9;

inline constexpr Rect frame{0, 120, 720, 720};
inline constexpr Rect cushion{29, 149, 662, 662};
/// Where the centre of a man, or of the striker, can be: the cushion inset by its radius.
inline constexpr Rect manRange{44, 164, 632, 632};
inline constexpr Rect strikerRange{48, 168, 624, 624};
inline constexpr Vec2 centre{360, 480};

inline constexpr int pocketCount = 4;
inline constexpr std::array<Vec2, pocketCount> pockets{{{50, 170}, {670, 170}, {670, 790}, {50, 790}}};
/// A piece falls when it overlaps its sensor, so both kinds fall within 21 pixels of the pocket's centre.
inline constexpr float manSensorRadius = 6;
inline constexpr float strikerSensorRadius = 2;

struct Baseline {
    Vec2 centre;
    /// The unit vector along the line, towards rising coordinates.
    Vec2 axis;
    std::array<Vec2, 2> endCircles;
    /// The striker's bounding box stays inside it.
    Rect band;
};

/// By attack side: bottom, right, top, left.
inline constexpr std::array<Baseline, 4> baselines{{
    {{360, 256}, {1, 0}, {{{163, 256}, {557, 256}}}, {137, 218, 446, 76}},
    {{584, 480}, {0, 1}, {{{584, 283}, {584, 677}}}, {546, 257, 76, 446}},
    {{360, 704}, {1, 0}, {{{557, 704}, {163, 704}}}, {137, 666, 446, 76}},
    {{136, 480}, {0, 1}, {{{136, 677}, {136, 283}}}, {98, 257, 76, 446}},
}};

inline b2Vec2 toMetres(Vec2 scene) {
    return {scene.x / pixelsPerMetre, scene.y / pixelsPerMetre};
}

inline Vec2 toPixels(b2Vec2 metres) {
    return {metres.x * pixelsPerMetre, metres.y * pixelsPerMetre};
}

/// The same point, in metres, as the player on the opposite side sees it.
inline b2Vec2 mirrored(b2Vec2 metres) {
    return 2 * toMetres(centre) - metres;
}

/// The rectangle with this centre and these half sizes.
inline Rect boxAround(Vec2 middle, float halfWidth, float halfHeight) {
    return {middle.x - halfWidth, middle.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

/// Edges included.
inline bool isInside(const Rect& inner, const Rect& outer) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

/// A striker at `point` is within the side's band, and so within the cushion.
bool isOnBaseline(int side, Vec2 point);
/// A striker at `point` covers an end circle in part. The rules want it covered whole or not at all.
bool cutsEndCircle(int side, Vec2 point);

} // namespace board
