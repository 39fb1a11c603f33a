#include "stages/Planner.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <optional>
#include <utility>

namespace stages {

namespace {

// Damping takes speed away in step with distance, so a speed is given here as the pixels it would carry.
constexpr float fullPowerReach = 3176;
constexpr float restitution = 0.7f;
/// Of the striker's speed along the line of centres: what the man gets, and what the striker loses.
constexpr float manGain = 1.21f;
constexpr float strikerLoss = 0.49f;
/// The physics lets two balls sink into each other a little before they rebound.
constexpr float impactDistance = board::contactDistance - 1.9f;
/// How far to either side of a pocket's centre a man still falls, with the help of the cushions.
constexpr float pocketReach = 24;
/// The cosine of the thinnest cut worth trying.
constexpr float thinnestCut = 0.2f;

// What is left of a shot's ease for each thing in its way.
constexpr float pastMan = 0.25f;
constexpr float pastBreakable = 0.15f;
constexpr float pastSolid = 0.03f;
constexpr float pastGlass = 0.01f;
constexpr float byRebound = 0.75f;
constexpr float withRiskyRunOut = 0.3f;

constexpr int strikerPlaces[] = {157, 169, 194, 218, 242, 266, 290, 314, 337, 360,
                                 383, 406, 430, 454, 478, 502, 526, 551, 563};

struct Obstacle {
    Vec2 centre;
    float radius;
    float penalty;
    const _StageCMData* man = nullptr;
};

/// A straight way, or one with a rebound at `bend`.
struct Path {
    Vec2 from, bend, to;
    /// The speed that just gets there.
    float reach;
    /// The share of the speed that survives the rebound.
    float kept = 1;

    bool rebounds() const { return bend != from; }
    Vec2 departure() const { return glm::normalize((rebounds() ? bend : to) - from); }
    Vec2 arrival() const { return glm::normalize(to - bend); }
};

/// The straight way is route 0; the others go by the left, right, bottom and top cushion.
constexpr int routeCount = 5;

std::optional<Path> findPath(Vec2 from, Vec2 to, int route, const Rect& range) {
    if (route == 0)
        return from == to ? std::nullopt : std::optional(Path{from, from, to, glm::distance(from, to)});
    const int axis = (route - 1) / 2;
    const float wall = std::array{range.x, range.maxX(), range.y, range.maxY()}[route - 1];
    const float before = std::abs(from[axis] - wall);
    const float after = std::abs(to[axis] - wall);
    if (before < 1 || after < board::manRadius)
        return std::nullopt;
    // A cushion takes speed only across itself, so a ball leaves it at a flatter angle than it came.
    const float share = before / (before + after / restitution);
    Vec2 bend = from + share * (to - from);
    bend[axis] = wall;
    const float reach = glm::distance(from, bend) / share;
    return Path{from, bend, to, reach, glm::distance(bend, to) / (reach * (1 - share))};
}

bool passesWithin(Vec2 from, Vec2 to, Vec2 point, float distance) {
    const Vec2 way = to - from;
    const float along = glm::dot(point - from, way);
    if (along <= 0)
        return false;
    const Vec2 gap = from + std::min(along / glm::dot(way, way), 1.f) * way - point;
    return glm::dot(gap, gap) < distance * distance;
}

Obstacle toObstacle(const _StageBlockData& block) {
    /// By BlockType: a circle that stands for the shape. Glass is given a wide berth.
    constexpr float radii[] = {17, 15, 17.5f, 22};
    const float penalty = block.type == BLOCK_CIRCLE                 ? pastGlass
                          : block.hp == _StageBlockData::unbreakable ? pastSolid
                                                                     : pastBreakable;
    return {scenePlace(block), radii[block.type], penalty};
}

class Planner {
public:
    Planner(const StageData& position, std::size_t count) : m_count(count) {
        for (const auto* men : {&position.m_whiteList, &position.m_blackList}) {
            for (const _StageCMData& man : *men)
                m_obstacles.push_back({scenePlace(man), board::manRadius - 1, pastMan, &man});
        }
        std::ranges::transform(position.m_blockList, std::back_inserter(m_obstacles), toObstacle);
        std::ranges::copy_if(strikerPlaces, std::back_inserter(m_places),
                             [&](int x) { return isFreePlace(position, x); });
    }

    void consider(const _StageCMData& man, int shunnedPocket) {
        for (int pocket = 0; pocket < board::pocketCount; ++pocket) {
            for (int route = 0; route < routeCount; ++route) {
                if (const auto path =
                        findPath(scenePlace(man), board::pockets[pocket], route, board::manRange))
                    considerSending(man, *path, pocket == shunnedPocket ? withRiskyRunOut : 1);
            }
        }
    }

    std::vector<Plan> takePlans() { return std::exchange(m_plans, {}); }

private:
    float easeToBeat() const { return m_plans.size() < m_count ? 0 : m_plans.back().ease; }

    float freedom(const Path& path, float radius, const _StageCMData& target) const {
        float left = 1;
        for (const Obstacle& obstacle : m_obstacles) {
            const float distance = radius + obstacle.radius;
            if ((path.rebounds() && passesWithin(path.from, path.bend, obstacle.centre, distance)) ||
                (obstacle.man != &target && passesWithin(path.bend, path.to, obstacle.centre, distance)))
                left *= obstacle.penalty;
        }
        return left;
    }

    bool isRiskyRunOut(Vec2 from, Vec2 to) const {
        const auto pocket = [&](Vec2 centre) { return passesWithin(from, to, centre, pocketReach); };
        const auto glass = [&](const Obstacle& obstacle) {
            return obstacle.penalty == pastGlass &&
                   passesWithin(from, to, obstacle.centre, obstacle.radius + board::strikerRadius);
        };
        return std::ranges::any_of(board::pockets, pocket) || std::ranges::any_of(m_obstacles, glass);
    }

    void considerSending(const _StageCMData& man, const Path& manPath, float appeal) {
        const Vec2 line = manPath.departure();
        const Vec2 impact = manPath.from - impactDistance * line;
        if (!board::strikerRange.contains(impact))
            return;
        const float manFreedom = freedom(manPath, board::manRadius, man);
        const float leeway = std::min(pocketReach / manPath.reach, 0.5f) * impactDistance * appeal *
                             manFreedom * (manPath.rebounds() ? byRebound : 1);
        // A man who has to push through needs a harder blow.
        const float manReach = (1.15f * manPath.reach + 110) * (manFreedom < 1 ? 1.7f : 1);

        for (const int x : m_places) {
            for (int route = 0; route < routeCount; ++route) {
                const auto path = findPath(Shot{x}.scenePlace(), impact, route, board::strikerRange);
                const float cut = path ? glm::dot(path->arrival(), line) : 0;
                if (cut < thinnestCut)
                    continue;
                float ease = glm::degrees(leeway * cut / std::max(path->reach, 60.f));
                ease *= path->rebounds() ? byRebound : 1;
                const float speed = manReach / (manGain * cut);
                const float power = (path->reach + speed / path->kept) / fullPowerReach;
                if (ease <= easeToBeat() || power > 1)
                    continue;
                ease *= freedom(*path, board::strikerRadius, man);
                if (isRiskyRunOut(impact, impact + speed * (path->arrival() - strikerLoss * cut * line)))
                    ease *= withRiskyRunOut;
                keep({toShot(x, path->departure(), power), ease});
            }
        }
    }

    static Shot toShot(int x, Vec2 direction, float power) {
        const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
        return {x, static_cast<int>(std::lround(degrees * Shot::unitsPerDegree)),
                static_cast<int>(std::ceil(power * 100))};
    }

    void keep(const Plan& plan) {
        m_plans.insert(std::ranges::upper_bound(m_plans, plan.ease, std::greater(), &Plan::ease), plan);
        if (m_plans.size() > m_count)
            m_plans.pop_back();
    }

    std::size_t m_count;
    std::vector<Obstacle> m_obstacles;
    std::vector<int> m_places;
    std::vector<Plan> m_plans;
};

bool isDue(const _StageCMData& man, const StageData& position) {
    return std::ranges::none_of(position.m_whiteList, [&](const _StageCMData& other) {
        return other.number != 0 && other.number < man.number;
    });
}

} // namespace

bool isFreePlace(const StageData& position, int x) {
    const Vec2 place = Shot{x}.scenePlace();
    const auto within = [place](float distance) {
        return [=](const auto& piece) { return glm::distance(scenePlace(piece), place) <= distance; };
    };
    // The extra pixel leaves a finger some room.
    const auto touchesMan = within(board::contactDistance + 1);
    return board::isOnBaseline(0, place) && !board::cutsEndCircle(0, place) &&
           std::ranges::none_of(position.m_whiteList, touchesMan) &&
           std::ranges::none_of(position.m_blackList, touchesMan) &&
           std::ranges::none_of(position.m_blockList, within(board::strikerRadius + board::blockSize / 2));
}

std::vector<Plan> planShots(const StageData& position, std::size_t count, int shunnedPocket) {
    Planner planner(position, count);
    for (const _StageCMData& man : position.m_whiteList) {
        if (isDue(man, position))
            planner.consider(man, shunnedPocket);
    }
    return planner.takePlans();
}

float prospects(const StageData& position) {
    constexpr float hopeless = 0.02f;
    constexpr float easyEnough = 0.4f;
    Planner planner(position, 1);
    float sum = 0;
    for (const _StageCMData& man : position.m_whiteList) {
        planner.consider(man, -1);
        const std::vector<Plan> best = planner.takePlans();
        sum += std::log(std::clamp(best.empty() ? 0 : best[0].ease, hopeless, easyEnough) / easyEnough);
    }
    return sum;
}

} // namespace stages
