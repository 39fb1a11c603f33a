/*
 * Turns figures drawn by role into stage data. The constructor settles one material for each role;
 * after that add pairs a spot with its mirror twin, tests both against the pieces already placed,
 * and puts them down only if they fit. What is drawn first therefore keeps its ground, and finish
 * comes last to add numbers and hearts. Spots have x 0 on the board's middle line, and put shifts
 * them to board pixels. The brief and the dice are held by reference and must outlive the sketch.
 */
#include "stages/Sketch.h"

#include "stages/Shot.h"
#include "stages/Soundness.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace stages {

namespace {

constexpr float middle = board::centre.x;
constexpr float baselineY = board::baselines[0].centre.y - board::bottom;

/// Half the least distance between two pieces of a kind. Boxes are taken to stand side by side.
float halfWidth(std::optional<BlockType> block) {
    // Indexed by the value of BlockType, so the entries must keep that enum's order.
    constexpr float byBlockType[] = {15.5f, 18, 18.5f, 19.5f};
    return block ? byBlockType[*block] : 15.5f;
}

bool isOpenGround(Vec2 at, bool isBlock) {
    // Folding the board about the hub lets one limit serve opposite sides and one distance to
    // farPocket serve the corners. Beside the baseline, blocks are kept off a much longer stretch
    // than men, who need only leave the middle free.
    const Vec2 corner = glm::abs(at - hub);
    const float margin = isBlock ? 308 : 314;
    const float baselineRoom = isBlock ? 44 : 36;
    const float baselineLength = isBlock ? 246 : 60;
    return corner.x <= margin && corner.y <= margin && glm::distance(corner, farPocket - hub) > 50 &&
           (std::abs(at.y - baselineY) > baselineRoom || corner.x > baselineLength);
}

bool isSolid(const _StageBlockData& block) {
    // Glass is stored with unbreakable hit points too, so without the test of its type it would
    // pass for a solid block.
    return block.type != BLOCK_CIRCLE && block.hp == _StageBlockData::unbreakable;
}

bool isBreakable(const _StageBlockData& block) {
    return block.hp != _StageBlockData::unbreakable;
}

} // namespace

// coin() already draws from m_dice here, so m_dice must stay declared before m_flipped.
Sketch::Sketch(const Brief& brief, Dice& dice) : m_brief(brief), m_dice(dice), m_flipped(coin()) {
    chooseMaterials();
}

void Sketch::chooseMaterials() {
    using Choice = std::optional<Material>;
    std::vector<BlockType> shapes = m_brief.shapes;
    m_dice.shuffle(shapes);
    const Material blackMan{BALL_BLACK};
    const auto block = [](BlockType shape, int hp = _StageBlockData::unbreakable) {
        return Material{.block = shape, .hp = hp};
    };
    const int hp = grow(1, 3);

    Material wall = blackMan;
    Choice trim = m_brief.blackMen ? Choice(blackMan) : std::nullopt;
    if (m_brief.solidBlocks && m_brief.breakableBlocks) {
        // With a single shape in the brief, front() and back() are the same, and wall and trim
        // differ in hit points alone. A brief that asks for blocks must name at least one shape.
        const bool solidWall = coin();
        wall = solidWall ? block(shapes.front()) : block(shapes.front(), hp);
        trim = solidWall ? block(shapes.back(), hp) : block(shapes.back());
    } else if (m_brief.solidBlocks || m_brief.breakableBlocks) {
        wall = m_brief.solidBlocks ? block(shapes.front()) : block(shapes.front(), hp);
        if (!trim || coin())
            trim = m_brief.solidBlocks ? block(shapes.back()) : block(shapes.back(), hp + 1);
    }
    const Choice black = m_brief.blackMen ? Choice(blackMan) : std::nullopt;
    const Choice door = m_brief.breakableBlocks ? Choice(block(shapes.back(), 1)) : std::nullopt;
    const Choice hazard = m_brief.glass ? block(BLOCK_CIRCLE) : later() ? trim : std::nullopt;
    // The order must match Role, because materialOf uses the role's value as the index.
    m_materials = {Material{}, black, wall, trim, door, hazard};
}

int Sketch::grow(int least, int most) {
    // At level 0.5 a fraction of 0.6 leaves the share at 0.5, so grow(1, 3) gives 1 + 1 = 2. The
    // cap of 0.999 keeps the result from reaching most + 1.
    const double share = std::clamp(m_brief.level + 0.7 * (m_dice.fraction() - 0.6), 0., 0.999);
    return least + static_cast<int>(share * (most - least + 1));
}

float Sketch::pitch() const {
    return 2 * halfWidth(materialOf(Role::Wall)->block) + 2;
}

Figure Sketch::withTwin(Spot place) const {
    // Rounding comes first so that an x of 0.4 lands on the axis and gives one piece, not two on
    // top of each other.
    place.at = glm::round(place.at);
    const Spot twin{{-place.at.x, place.at.y}, 180 - place.facing};
    if (!m_mirrored)
        return {m_flipped ? twin : place};
    if (place.at.x != 0)
        return {place, twin};
    // On the axis a piece is its own twin, so it must point along it.
    return spot(place.at, polar(1, place.facing).y < -0.5f ? 270 : 90);
}

bool Sketch::fits(const Material& material, const Figure& twins, float room) const {
    const float own = halfWidth(material.block);
    // Twins stand 2 * |x| apart and need 2 * own: with own at 18, an x of 17 leaves 34 where 36 is
    // needed.
    if (twins.size() == 2 && std::abs(twins[0].at.x) < own)
        return false;
    return std::ranges::all_of(twins, [&](const Spot& place) {
        const auto isNear = [&](const auto& piece, std::optional<BlockType> block) {
            // Unlike pieces may meet corner first.
            const float gap = block == material.block ? room : room + 3;
            return glm::distance(place.at, {piece.x - middle, piece.y}) < own + halfWidth(block) + gap;
        };
        const auto nearMan = [&](const _StageCMData& man) { return isNear(man, std::nullopt); };
        const auto nearBlock = [&](const _StageBlockData& block) {
            return isNear(block, static_cast<BlockType>(block.type));
        };
        return isOpenGround(place.at, material.block.has_value()) &&
               std::ranges::none_of(m_stage.m_whiteList, nearMan) &&
               std::ranges::none_of(m_stage.m_blackList, nearMan) &&
               std::ranges::none_of(m_stage.m_blockList, nearBlock);
    });
}

void Sketch::put(const Material& material, Spot place) {
    const Vec2 at = place.at + Vec2(middle, 0);
    if (!material.block) {
        (material.man == BALL_WHITE ? m_stage.m_whiteList : m_stage.m_blackList).push_back({at.x, at.y});
        return;
    }
    // Facing counts counter-clockwise from the right, rotation clockwise from upright. Facing 180
    // gives -90, and since % keeps the sign, 360 is added to reach 270.
    const long rotation = (std::lround(90 - place.facing) % 360 + 360) % 360;
    const bool round = material.block == BLOCK_CIRCLE;
    m_stage.m_blockList.push_back(
        {*material.block, at.x, at.y, round ? 0 : static_cast<float>(rotation), material.hp});
}

void Sketch::add(Role role, const Figure& figure) {
    const auto& material = materialOf(role);
    for (const Spot& place : figure) {
        const Figure twins = withTwin(place);
        // A pair is left out as a whole if either twin does not fit, which keeps the picture
        // symmetric. Earlier spots of the same figure already count as obstacles.
        if (!material || !fits(*material, twins, 0))
            continue;
        for (const Spot& twin : twins)
            put(*material, twin);
    }
}

bool Sketch::addApart(Role role, const Figure& figure, float room) {
    const auto& material = materialOf(role);
    if (!material ||
        !std::ranges::all_of(figure, [&](Spot place) { return fits(*material, withTwin(place), room); }))
        return false;
    add(role, figure);
    return true;
}

bool Sketch::lacks(Role role) const {
    const auto& blocks = m_stage.m_blockList;
    switch (role) {
    case Role::Hazard:
        return m_brief.glass && std::ranges::count(blocks, BLOCK_CIRCLE, &_StageBlockData::type) == 0;
    case Role::Trim:
        return (m_brief.solidBlocks && std::ranges::none_of(blocks, isSolid)) ||
               (m_brief.breakableBlocks && std::ranges::none_of(blocks, isBreakable));
    default: return false;
    }
}

bool Sketch::meetsBrief() const {
    return !lacks(Role::Hazard) && !lacks(Role::Trim);
}

// The order is one that the eye can follow: across, up, round, or outside in.
void Sketch::numberWhiteMen() {
    using Key = float (*)(Vec2);
    // The thousandths only break ties: x 50 at y 200 gives 50.2, still ahead of x 51. In the last
    // order, -80 gives -80.08 and 80 gives -79.92, so the left one of a pair comes first.
    const Key key = m_dice.oneOf<Key>({
        [](Vec2 at) { return at.x + at.y / 1000; },
        [](Vec2 at) { return at.y + at.x / 1000; },
        [](Vec2 at) {
            return angleOf({at.y - hub.y, at.x});
        },
        [](Vec2 at) { return -std::abs(at.x) + at.x / 1000; },
    });
    const float side = m_flipped ? -1 : 1;
    auto& men = m_stage.m_whiteList;
    std::ranges::stable_sort(men, {}, [&](const _StageCMData& man) {
        return key({side * (man.x - middle), man.y});
    });
    const int wanted = grow(2, highestNumber);
    // Leaving just one or two men without a number is avoided: of 7 men, a wanted 5 becomes 7,
    // while 4 stays 4. The same test brings a wanted number above the count down to the count, so
    // the loop stays inside the list.
    const int numbered = std::min(wanted + 2 >= whiteCount() ? whiteCount() : wanted, highestNumber);
    for (int i = 0; i < numbered; ++i)
        men[i].number = i + 1;
}

StageData Sketch::finish() {
    if (m_brief.numbers)
        numberWhiteMen();
    // Plus gives 30 to 50 and minus 20 to 40, so together they stay within the 100 that findFault
    // allows.
    if (m_brief.heartPlus)
        m_stage.m_itemPlusRate = 10 * m_dice.between(3, 5);
    if (m_brief.heartMinus)
        m_stage.m_itemMinusRate = 10 * grow(2, 4);
    m_stage.renumber();
    return m_stage;
}

} // namespace stages
