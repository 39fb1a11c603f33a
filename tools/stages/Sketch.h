#pragma once

#include "game/Bodies.h"
#include "stages/Curriculum.h"
#include "stages/Figures.h"

#include <array>
#include <optional>

namespace stages {

/// What a piece is for. The brief decides what it is made of, so one motif gives many different stages.
enum class Role {
    White,
    Black,  ///< Left out of a stage without black men.
    Wall,   ///< The bulk of a figure: blocks, or else black men.
    Trim,   ///< Set off from the wall: another kind of block, or black men.
    Door,   ///< A block that breaks at once; open in a stage without breakable blocks.
    Hazard, ///< Glass, or else trim or nothing.
};

/// A stage being drawn. Pieces come in mirrored pairs, and one that does not fit is left out, so draw the
/// white men first: a wall then leaves gaps for them.
class Sketch {
public:
    Sketch(const Brief& brief, Dice& dice);

    void add(Role role, const Figure& figure);
    void white(const Figure& figure) { add(Role::White, figure); }
    void black(const Figure& figure) { add(Role::Black, figure); }
    void wall(const Figure& figure) { add(Role::Wall, figure); }
    void trim(const Figure& figure) { add(Role::Trim, figure); }
    void door(const Figure& figure) { add(Role::Door, figure); }
    void hazard(const Figure& figure) { add(Role::Hazard, figure); }
    /// Walls with no gaps in them.
    void fence(Vec2 from, Vec2 to) { wall(tightRow(from, to, pitch())); }
    void fence(Vec2 centre, float radius, float from, float to) {
        wall(tightArc(centre, radius, from, to, pitch()));
    }
    /// Adds the whole figure if all of it has that much free room around it, else nothing.
    bool addApart(Role role, const Figure& figure, float room);

    /// Until it is turned on again, pieces come singly, in a picture that faces left or right by chance.
    void setMirrored(bool mirrored) { m_mirrored = mirrored; }

    // Choices

    float pick(int low, int high) { return static_cast<float>(m_dice.between(low, high)); }
    bool coin() { return m_dice.chance(0.5); }
    /// Nearer to `most` as the game goes on.
    int grow(int least, int most);
    /// Ever more likely as the game goes on.
    bool later() { return m_dice.chance(0.15 + 0.75 * m_brief.level); }
    Dice& dice() { return m_dice; }
    /// Between the pieces of a closed wall.
    float pitch() const;

    int whiteCount() const { return static_cast<int>(m_stage.m_whiteList.size()); }
    /// Whether it shows every kind of piece that the brief asks for.
    bool meetsBrief() const;
    bool lacks(Role role) const;
    /// With its numbers and hearts, but no lives yet.
    StageData finish();

private:
    struct Material {
        BallKind man = BALL_WHITE;
        std::optional<BlockType> block;
        int hp = _StageBlockData::unbreakable;
    };

    void chooseMaterials();
    const std::optional<Material>& materialOf(Role role) const { return m_materials[static_cast<int>(role)]; }
    Figure withTwin(Spot place) const;
    bool fits(const Material& material, const Figure& twins, float room) const;
    void put(const Material& material, Spot place);
    void numberWhiteMen();

    const Brief& m_brief;
    Dice& m_dice;
    std::array<std::optional<Material>, 6> m_materials;
    bool m_mirrored = true;
    bool m_flipped;
    StageData m_stage;
};

} // namespace stages
