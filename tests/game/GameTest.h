#pragma once

#include "app/AppManager.h"
#include "support/GameHarness.h"
#include "support/ScreenlessGame.h"

#include <gmock/gmock.h>

#include <algorithm>

/// Fails a test that leaves an error in the log, such as a missing picture.
class GameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(harness.errors(), testing::IsEmpty()); }

    GameHarness harness;
};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ")";
    return std::hypot(arg.x - point.x, arg.y - point.y) <= tolerance;
}

inline b2Body* firstOnBoard(GameEngine& engine, int kind) {
    return *std::ranges::find_if(engine.getBallList(), [kind](b2Body* ball) {
        return isOnBoard(ball) && ballData(ball)->m_kind == kind;
    });
}

/// As if they had fallen in earlier shots.
inline void pocketEarlier(GameEngine& engine, int kind, int count) {
    for (; count > 0; --count) {
        b2Body* ball = firstOnBoard(engine, kind);
        engine.takeOffBoard(ball);
        engine.m_holeShotList.clear();
        engine.pocketedList(kind).push_back(ball);
        if (kind != BALL_QUEEN)
            engine.m_teams[kind].m_bColorOpen = true;
    }
}

/// A shot in which nothing rolls and exactly these kinds fall.
inline void playShot(ScreenlessGame& game, const std::vector<BallKind>& fallen, bool touches = true) {
    game.engine().applyStrikerForce(0);
    game.engine().m_bStrikerTouch = touches;
    for (BallKind kind : fallen)
        game.engine().takeOffBoard(firstOnBoard(game.engine(), kind));
    game.finishShot();
}

inline void moveTo(b2Body* ball, Vec2 point) {
    placeBody(ball, board::toMetres(point));
}
