// Where the stages lie on the map. Positions are in the scrolling board's space, with stage 0 at the bottom.
#pragma once

#include "engine/core/Geometry.h"

namespace stagemap {

inline constexpr Size viewSize{720, 1010};

/// Stage indices, both ends included; empty when `last` is below `first`.
struct Range {
    int first = 0;
    int last = -1;

    bool contains(int stage) const { return stage >= first && stage <= last; }
    bool operator==(const Range&) const = default;
};

/// Five to a row, snaking upwards.
Vec2 buttonCentre(int stage);
float boardHeight(int stageCount);

/// The board position that centres the row of `stage`, before it is kept inside the view.
Vec2 positionShowing(int stage);

/// The stages that get a button when the map opens on `stage`.
Range stagesAround(int stage, int stageCount);
/// The stages that get a button while the board stands at height `boardY`. They more than cover the view.
Range stagesNearView(float boardY, int stageCount);

} // namespace stagemap
