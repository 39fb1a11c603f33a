/*
 * Checks whether a layout can be played, and whether two layouts are too much alike. findFault
 * goes from plain checks of the numbers to the costly one, which builds the pieces as bodies in a
 * BoardWorld and compares their real shapes; it returns the first fault it meets. lookAlike needs
 * no bodies and compares places only.
 */
#include "stages/Soundness.h"

#include "game/BoardWorld.h"
#include "stages/Planner.h"
#include "stages/Table.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace stages {

namespace {

/// From a pocket's centre to its rim.
constexpr float pocketRadius = 21;
/// Pieces closer than this are in much the same place.
constexpr float samePlace = 16;

const b2Shape* shapeOf(const b2Body* body) {
    return body->GetFixtureList()->GetShape();
}

bool isWithinCushion(const b2Body* body) {
    b2AABB bounds;
    shapeOf(body)->ComputeAABB(&bounds, body->GetTransform(), 0);
    // The bounding box already takes in the body's rotation, and two opposite corners inside the
    // cushion's box put the whole piece inside.
    return board::cushion.contains(board::toPixels(bounds.lowerBound)) &&
           board::cushion.contains(board::toPixels(bounds.upperBound));
}

// The world is never stepped, so the bodies stay exactly where the layout puts them. They share
// one list, which lets men and blocks be tested against each other.
std::string findMisplacedPiece(const StageData& stage) {
    BoardWorld world;
    BodyList bodies;
    for (const auto* men : {&stage.m_whiteList, &stage.m_blackList}) {
        for (const _StageCMData& man : *men)
            bodies.push_back(world.addBallBody(man.x, scenePlace(man).y, board::manRadius));
    }
    for (const _StageBlockData& block : stage.m_blockList) {
        bodies.push_back(world.addBlockBody(static_cast<BlockType>(block.type), block.x, scenePlace(block).y,
                                            board::blockSize, block.rotation));
    }

    for (const b2Body* body : bodies) {
        const Vec2 place = scenePosition(body);
        const auto fault = [place](const char* what) {
            // Taking off board::bottom turns the scene's y back into the layout's, so the message
            // shows the numbers found in the stage.
            return fmt::format("the piece at ({}, {}) {}", place.x, place.y - board::bottom, what);
        };
        // Blocks are measured with a man's radius here as well.
        const auto reachesInto = [place](Vec2 pocket) {
            return glm::distance(place, pocket) < pocketRadius + board::manRadius;
        };
        const auto overlaps = [body](const b2Body* other) {
            return other != body && b2TestOverlap(shapeOf(body), 0, shapeOf(other), 0, body->GetTransform(),
                                                  other->GetTransform());
        };
        if (!isWithinCushion(body))
            return fault("is outside the cushion");
        if (std::ranges::any_of(board::pockets, reachesInto))
            return fault("is in a pocket");
        if (std::ranges::any_of(bodies, overlaps))
            return fault("overlaps another");
    }
    return {};
}

bool isNumberedInOrder(const StageData& stage) {
    std::vector<int> numbers;
    for (const _StageCMData& man : stage.m_whiteList)
        numbers.push_back(man.number);
    // Zero marks a man without a number. After sorting, 3, 0, 1, 2 passes as 1, 2, 3, while 1, 1,
    // 2 fails at the second 1 and 1, 3 fails at the gap. A stage with no numbers passes.
    std::erase(numbers, 0);
    std::ranges::sort(numbers);
    for (int expected = 1; const int number : numbers) {
        if (number != expected++ || number > highestNumber)
            return false;
    }
    return true;
}

// The game keeps the striker off men only: it would let a player put it inside a block.
bool isBlockOnBaseline(const _StageBlockData& block) {
    return board::baselines[0].band.intersects(board::boxAround(scenePlace(block), board::blockSize / 2, 0));
}

template <class Piece>
bool samePlaces(const std::vector<Piece>& a, const std::vector<Piece>& b, bool mirrored) {
    // Equal sizes come first, since the search runs only from a to b and would not notice extra
    // pieces in b. Two empty lists match.
    return a.size() == b.size() && std::ranges::all_of(a, [&](const Piece& piece) {
               const Vec2 place{mirrored ? board::frame.maxX() - piece.x : piece.x, piece.y};
               return std::ranges::any_of(b, [&](const Piece& other) {
                   return glm::distance(place, {other.x, other.y}) < samePlace;
               });
           });
}

} // namespace

std::string findFault(const StageData& stage) {
    // The upper limit is the number of bits in Men, where Table records each pocketed white man by
    // his id.
    if (stage.m_life < 1 || stage.m_whiteList.empty() || stage.m_whiteList.size() > Men().size())
        return fmt::format("it needs a life and 1 to {} white men", Men().size());
    // Both rates share one draw from 0 to 99, as in drawHeart: with 60 and 50, the second would
    // get only 40.
    if (stage.m_itemPlusRate + stage.m_itemMinusRate > 100)
        return "its hearts add up to more than 100 percent";
    if (!isNumberedInOrder(stage))
        return "its numbers do not count from 1 to at most 9";
    for (const _StageBlockData& block : stage.m_blockList) {
        // This has to pass before findMisplacedPiece, which casts the type to BlockType and builds
        // a body from it.
        if (!block.hasKnownType() || block.hp < 1)
            return "a block has no shape or no hit points";
        if (isBlockOnBaseline(block))
            return "a block stands on the baseline";
    }
    if (!isFreePlace(stage, static_cast<int>(board::centre.x)))
        return "the striker's starting place is taken";
    return findMisplacedPiece(stage);
}

bool lookAlike(const StageData& a, const StageData& b) {
    return std::ranges::any_of(std::array{false, true}, [&](bool mirrored) {
        // One value of mirrored holds for all three lists, so men that match directly cannot be
        // combined with blocks that match only in the mirror.
        return samePlaces(a.m_whiteList, b.m_whiteList, mirrored) &&
               samePlaces(a.m_blackList, b.m_blackList, mirrored) &&
               samePlaces(a.m_blockList, b.m_blockList, mirrored);
    });
}

} // namespace stages
