/*
 * Checks two sets of menu rules without a running game: where the stage buttons stand on the
 * scrolling board, and which of two devices takes the first turn.
 */
#include "menu/FirstTurn.h"
#include "menu/StageMapLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(StageMapLayout, NumberingSnakesUpTheBoard) {
    // Stages stand five to a row, rows are 150 apart, and every second row runs backwards. Stage
    // 999 is in row 199, so its y is 114 + 199 * 150 = 29964 and it ends up at the left.
    const std::pair<int, Vec2> places[] = {
        {0, {96, 114}}, {4, {620, 114}}, {5, {620, 264}}, {9, {96, 264}}, {10, {96, 414}}, {999, {96, 29964}},
    };
    for (const auto& [stage, centre] : places)
        EXPECT_EQ(stagemap::buttonCentre(stage), centre) << stage;

    EXPECT_EQ(stagemap::boardHeight(10), 528);
    EXPECT_EQ(stagemap::boardHeight(11), 678);
}

TEST(StageMapLayout, EveryStageInViewHasAButton) {
    constexpr int stageCount = 1000;
    // 150 is no multiple of 37, so the view's edges cut the rows at many different heights.
    for (float scrolled = 0; scrolled < stagemap::boardHeight(stageCount); scrolled += 37) {
        const stagemap::Range near = stagemap::stagesNearView(-scrolled, stageCount);
        for (int stage = 0; stage < stageCount; ++stage) {
            const float y = stagemap::buttonCentre(stage).y - scrolled;
            constexpr float halfButton = 70;
            if (y > -halfButton && y < stagemap::viewSize.height + halfButton) {
                ASSERT_TRUE(near.contains(stage)) << stage << " at " << scrolled;
            }
        }
        ASSERT_LT(near.last, stageCount);
    }
    EXPECT_FALSE(stagemap::stagesNearView(0, 0).contains(0));
}

TEST(FirstTurn, ExactlyOneDeviceBreaks) {
    // In the first three pairs everything after the deciding field or character favours the other
    // side, which proves the order of comparison. In the last, \xc3 is -61 as a signed char and so
    // comes before 'a'.
    const struct {
        const char* why;
        Contender first, second;
    } pairs[] = {
        {"fewer wins", {3, 0, "z"}, {4, 9, "a"}},
        {"more losses", {3, 2, "z"}, {3, 1, "a"}},
        {"smaller id", {3, 2, "p_1z"}, {3, 2, "p_2a"}},
        {"characters are signed", {0, 0, "\xc3"}, {0, 0, "a"}},
    };
    for (const auto& [why, first, second] : pairs) {
        EXPECT_TRUE(movesFirst(first, second)) << why;
        EXPECT_FALSE(movesFirst(second, first)) << why;
    }
    EXPECT_FALSE(movesFirst({0, 0, "p"}, {0, 0, "p1"}));
}

} // namespace
