// What the game adds to the physics library's own step.
#include "Measuring.h"
#include "Rows.h"
#include "support/GameHarness.h"
#include "support/ScreenlessGame.h"

#include <box2d/b2_fixture.h>

#include <algorithm>

namespace {

/// The same bodies and fixtures in a world that has no listener and no game.
class BareWorld {
public:
    explicit BareWorld(const BoardWorld& board) : m_settings(board.m_settings) {
        m_world.SetAllowSleeping(board.m_world->GetAllowSleeping());
        for (const b2Body* body = board.m_world->GetBodyList(); body; body = body->GetNext())
            m_twins.push_back({body});
        // A world lists its newest body first.
        std::ranges::reverse(m_twins);
        for (Twin& twin : m_twins)
            twin.copy = copyOf(*twin.original);
    }

    /// Takes over what the game did between two steps, such as parking a pocketed man, so that both worlds
    /// always have the same step before them.
    void catchUp() {
        for (const auto& [original, copy] : m_twins) {
            if (copy->GetPosition() != original->GetPosition() || copy->GetAngle() != original->GetAngle())
                copy->SetTransform(original->GetPosition(), original->GetAngle());
            copy->SetLinearVelocity(original->GetLinearVelocity());
            copy->SetAngularVelocity(original->GetAngularVelocity());
        }
    }

    void step() {
        m_world.Step(1 / m_settings.hz, m_settings.velocityIterations, m_settings.positionIterations);
    }

    /// The last step took every body where it took the game's.
    bool agrees() const {
        constexpr float metres = 0.001f;
        return std::ranges::all_of(m_twins, [](const Twin& twin) {
            return b2Distance(twin.copy->GetPosition(), twin.original->GetPosition()) < metres;
        });
    }

private:
    struct Twin {
        const b2Body* original;
        b2Body* copy = nullptr;
    };

    b2Body* copyOf(const b2Body& original) {
        b2BodyDef body;
        body.type = original.GetType();
        body.position = original.GetPosition();
        body.linearDamping = original.GetLinearDamping();
        body.angularDamping = original.GetAngularDamping();
        body.bullet = original.IsBullet();
        b2Body* copy = m_world.CreateBody(&body);
        for (const b2Fixture* each = original.GetFixtureList(); each; each = each->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = each->GetShape();
            fixture.density = each->GetDensity();
            fixture.friction = each->GetFriction();
            fixture.restitution = each->GetRestitution();
            fixture.isSensor = each->IsSensor();
            fixture.filter = each->GetFilterData();
            copy->CreateFixture(&fixture);
        }
        return copy;
    }

    WorldSettings m_settings;
    b2World m_world{{0, 0}};
    std::vector<Twin> m_twins;
};

/// Seconds, step by step.
struct Steps {
    Samples game;
    Samples bare;
};

/// A whole game between two computer players, with the two worlds stepped side by side.
Steps playGame(unsigned seed) {
    const GameHarness harness({.seed = seed});
    ScreenlessGame game;
    GameEngine& table = game.engine();
    table.setAiInfo(true, true, false, false);
    BareWorld bare(table);

    Steps steps;
    std::size_t agreed = 0;
    const auto isMoving = [&] { return table.getState() == ENGINE_STATE_MOVING; };
    const auto stepBare = [&] { steps.bare.push_back(secondsOf([&] { bare.step(); })); };
    const auto stepGame = [&] { steps.game.push_back(secondsOf([&] { table.Step(game.frameTime); })); };
    while (!game.solver().m_bStopped && game.runUntil(isMoving)) {
        const AutoreleasePool pool;
        table.m_stepAccum = 0;
        bare.catchUp();
        // The second of two equal steps finds the processor warmed up for it, so they take turns.
        if (steps.game.size() % 2 == 0) {
            stepBare();
            stepGame();
        } else {
            stepGame();
            stepBare();
        }
        agreed += bare.agrees();
    }
    require(game.solver().m_bStopped, "the game was not played to its end");
    // They part when a man falls, and where contacts are solved in another order.
    require(agreed > steps.game.size() * 9 / 10, "the bare world did not play the same shots");
    require(harness.errors().empty(), "the game logged an error");

    // The step that ends the game also waits for the save to reach the disk.
    steps.game.pop_back();
    steps.bare.pop_back();
    return steps;
}

/// Each step counts with its median over the replays, which leaves out interruptions and keeps costly steps.
double totalSeconds(const std::vector<Steps>& replays, Samples Steps::*world) {
    double total = 0;
    for (std::size_t step = 0; step < replays.front().game.size(); ++step) {
        Samples seconds;
        for (const Steps& replay : replays)
            seconds.push_back((replay.*world).at(step));
        total += median(seconds);
    }
    return total;
}

} // namespace

Rows measureBoardStep() {
    double game = 0, bare = 0, stepCount = 0;
    for (const unsigned seed : {1, 2, 3}) {
        std::vector<Steps> replays(5);
        std::ranges::generate(replays, [seed] { return playGame(seed); });
        game += totalSeconds(replays, &Steps::game);
        bare += totalSeconds(replays, &Steps::bare);
        stepCount += static_cast<double>(replays.front().game.size());
    }
    return {{"a fixed step of the board", game / stepCount, bare / stepCount, unit::microseconds, 1.25}};
}
