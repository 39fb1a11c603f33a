/*
 * Replays a list of shots one by one in a screenless game and judges the state each one leaves.
 * The flaw check keeps one game running through the whole solution and takes the position before
 * and after each shot. From the earlier position it starts separate games for the shots turned to
 * either side, so these never disturb the main run. The seed search plays the whole list anew for
 * each seed.
 */
#include "stages/Proof.h"

#include "foundation/qnutils.h"
#include "game/StageGameEngine.h"
#include "stages/Table.h"
#include "support/ScreenlessGame.h"

#include <fmt/core.h>

#include <algorithm>

namespace stages {

namespace {

class Replay {
public:
    /// With a `heartSeed` of 0 no heart item appears.
    Replay(const StageData& stage, unsigned heartSeed) : m_game({.mode = GAMEMODE_STAGE, .stage = &stage}) {
        StageData& loaded = *m_game.solver().m_stageData;
        if (heartSeed == 0)
            loaded.m_itemPlusRate = loaded.m_itemMinusRate = 0;
        // Seeded right before the items are set, so that a seed stands for one repeatable game.
        qnutils::srand(heartSeed);
        engine().itemSet();
    }

    /// False when a player could not make this shot.
    bool play(Shot shot) {
        const Vec2 place = shot.scenePlace();
        if (!m_game.solver().isGameStateControlOn() || shot.percent < 1 || shot.percent > 100 ||
            !engine().checkStrikerPos(place.x, place.y))
            return false;
        // Looked up before the blow, so a heart-minus that appears only after the last shot does
        // not count. Once true it stays true.
        metHeartMinus = metHeartMinus || std::ranges::count(engine().m_holeItem, HOLE_ITEM_MINUS) > 0;
        const AutoreleasePool pool;
        engine().setStrikerPos(place.x, place.y);
        engine().setStrikerAngleDir(shot.direction().x, shot.direction().y);
        engine().applyStrikerForce(shot.power());
        m_game.finishShot();
        return true;
    }

    // Stops at the first shot that cannot be made, leaving the rest unplayed.
    bool earnsThreeStars(const std::vector<Shot>& shots) {
        return std::ranges::all_of(shots, [this](Shot shot) { return play(shot); }) && hasThreeStars();
    }

    bool hasThreeStars() {
        const StageSolver& solver = m_game.solver();
        return solver.m_bStopped && solver.m_bWin && solver.m_score >= solver.m_starLine.back();
    }

    StageData position() { return positionOf(engine(), engine().getLife()); }
    StageGameEngine& engine() { return static_cast<StageGameEngine&>(m_game.engine()); }

    bool metHeartMinus = false;

private:
    ScreenlessGame m_game;
};

bool holdsWhite(const StageData& position, int id) {
    return std::ranges::count(position.m_whiteList, id, &_StageCMData::id) > 0;
}

/// Whether `shot` from `before` does at least what the solution's own shot did, which led to `after`.
bool doesAsWell(Shot shot, const StageData& before, const StageData& after) {
    Replay replay(before, 0);
    if (!replay.play(shot) || replay.engine().m_bWrongNumber)
        return false;
    const StageData reached = replay.position();
    // The new game has counted its men from 0 again.
    const auto wasToStay = [&](const _StageCMData& man) {
        // The new id is thus an index into the list of `before`. If that list held ids 2, 5 and 7,
        // a man left with id 1 is the old 5, and `after` must hold 5 too.
        return holdsWhite(after, before.m_whiteList[man.id].id);
    };
    // Pocketing more men than the solution did is no failure; leaving one that it pocketed is.
    return reached.m_life >= after.m_life && std::ranges::all_of(reached.m_whiteList, wasToStay);
}

} // namespace

std::string findFlaw(const StageData& stage, const Solution& solution) {
    Replay replay(stage, 0);
    for (int number = 1; const Shot& shot : solution.shots) {
        const StageData before = replay.position();
        if (!replay.play(shot))
            return fmt::format("shot {} cannot be made", number);
        const StageData after = replay.position();
        for (const int error : {-Shot::handError, Shot::handError}) {
            if (!doesAsWell(shot.turnedBy(error), before, after))
                return fmt::format("shot {} needs too steady a hand", number);
        }
        ++number;
    }
    if (!replay.hasThreeStars())
        return "it does not earn three stars";
    // A seed of 0 would replay without hearts and prove nothing here, so it counts as a flaw.
    if (stage.m_itemMinusRate > 0 &&
        (solution.heartSeed == 0 || !Replay(stage, solution.heartSeed).earnsThreeStars(solution.shots)))
        return "it does not earn three stars among the hearts";
    return {};
}

std::optional<unsigned> findHeartSeed(const StageData& stage, const std::vector<Shot>& shots) {
    constexpr unsigned lastSeed = 30;
    // Starts at 1 because 0 turns the hearts off.
    for (unsigned seed = 1; seed <= lastSeed; ++seed) {
        Replay replay(stage, seed);
        // The shots must be played first, as playing them is what sets metHeartMinus.
        if (replay.earnsThreeStars(shots) && replay.metHeartMinus)
            return seed;
    }
    return std::nullopt;
}

} // namespace stages
