#include "menu/StageMapLayout.h"

#include <algorithm>

namespace stagemap {
namespace {

constexpr int columns = 5;
constexpr Vec2 firstCentre{96, 114};
constexpr Vec2 pitch{131, 150};
constexpr float headroom = 114;
/// How many stages on either side of the one in focus have a button.
constexpr int reach = 40;

} // namespace

Vec2 buttonCentre(int stage) {
    const int row = stage / columns;
    const int step = stage % columns;
    const int column = row % 2 == 0 ? step : columns - 1 - step;
    return firstCentre + pitch * Vec2(column, row);
}

float boardHeight(int stageCount) {
    const int rows = (stageCount + columns - 1) / columns;
    return firstCentre.y + static_cast<float>(rows) * pitch.y + headroom;
}

Vec2 positionShowing(int stage) {
    return viewSize.centre() - Vec2(80 + 125 * (stage % columns), buttonCentre(stage).y);
}

Range stagesAround(int stage, int stageCount) {
    return {std::max(0, stage - reach), std::min(stage + reach, stageCount - 1)};
}

Range stagesNearView(float boardY, int stageCount) {
    const int rowBelowView = static_cast<int>(boardY / -pitch.y * columns - columns);
    // One row more than the reach, which alone ends just short of the view's upper edge.
    return {std::max(0, rowBelowView - reach), std::min(rowBelowView + reach + columns, stageCount - 1)};
}

} // namespace stagemap
