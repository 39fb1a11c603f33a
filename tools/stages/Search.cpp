#include "stages/Search.h"

#include "stages/Planner.h"
#include "stages/Table.h"

#include <algorithm>

namespace stages {

namespace {

constexpr std::size_t plansPerPosition = 36;
/// Shots followed up from one position before the search turns back.
constexpr int branchesPerPosition = 2;

/// Depth first, easiest shot first.
class Search {
public:
    Search(const StageData& stage, int effort) : m_stage(stage), m_effortLeft(effort) {}

    bool solveFrom(const StageData& position) {
        // The best of the shots that pocket nothing: a break, or a blow at a block.
        std::optional<Shot> opener;
        float openerProspects = prospects(position);
        int branches = 0;

        for (const Plan& plan : planShots(position, plansPerPosition)) {
            for (const int percent : {plan.shot.percent, std::min(plan.shot.percent * 3 / 2, 100)}) {
                if (m_effortLeft <= 0 || branches == branchesPerPosition)
                    return false;
                const Shot shot{plan.shot.x, plan.shot.aim, percent};
                Table table(position);
                const Outcome outcome = play(table, shot);
                if (outcome.pocketedWhites.any() && outcome.livesLost == 0 && !outcome.wrongNumber) {
                    const auto steady = centreAim(position, shot, outcome);
                    if (!steady)
                        continue;
                    if (follow(*steady))
                        return true;
                    ++branches;
                    break;
                }
                if (outcome.pocketedWhites.none() && outcome.livesLost == 1) {
                    const float gained = prospects(table.position());
                    if (gained > openerProspects && failingSide(position, shot, outcome) == 0) {
                        opener = shot;
                        openerProspects = gained;
                    }
                }
            }
        }
        return opener && follow(*opener);
    }

    std::vector<Shot> shots;

private:
    Outcome play(Table& table, Shot shot) {
        --m_effortLeft;
        return table.play(shot);
    }

    Outcome tryShot(const StageData& position, Shot shot) {
        Table table(position);
        return play(table, shot);
    }

    static bool isAsGood(const Outcome& outcome, const Outcome& meant) {
        return (meant.pocketedWhites & ~outcome.pocketedWhites).none() &&
               outcome.livesLost <= meant.livesLost && !outcome.wrongNumber;
    }

    /// -1 or 1 when an error of the hand to that side spoils the shot, else 0.
    int failingSide(const StageData& position, Shot shot, const Outcome& meant) {
        for (const int side : {-1, 1}) {
            if (!isAsGood(tryShot(position, shot.turnedBy(side * Shot::handError)), meant))
                return side;
        }
        return 0;
    }

    /// Turns the aim away from the side on which it fails, in case the plan was merely off centre.
    std::optional<Shot> centreAim(const StageData& position, Shot shot, const Outcome& meant) {
        constexpr int nudge = 7;
        const int side = failingSide(position, shot, meant);
        if (side == 0)
            return shot;
        for (int turned = nudge; turned < Shot::handError; turned += nudge) {
            const Shot nudged = shot.turnedBy(-side * turned);
            const int failing = failingSide(position, nudged, meant);
            if (failing == side)
                continue;
            if (failing != 0)
                break;
            const Outcome outcome = tryShot(position, nudged);
            if (isAsGood(outcome, meant) && isAsGood(meant, outcome))
                return nudged;
        }
        return std::nullopt;
    }

    /// Plays from the very start: a table that is set up anew differs from the game's in the last digits, and
    /// a few collisions later in whole pixels.
    bool follow(Shot shot) {
        shots.push_back(shot);
        Table table(m_stage);
        for (const Shot& played : shots)
            play(table, played);
        if (table.mayEarnThreeStars() && (table.cleared() || solveFrom(table.position())))
            return true;
        shots.pop_back();
        return false;
    }

    const StageData& m_stage;
    int m_effortLeft;
};

} // namespace

std::optional<std::vector<Shot>> findSolution(const StageData& stage, int effort) {
    Search search(stage, effort);
    if (!search.solveFrom(stage))
        return std::nullopt;
    return search.shots;
}

} // namespace stages
