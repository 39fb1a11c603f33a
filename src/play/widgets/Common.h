// What the displays and panels of the play scene share. Widgets are views: their nodes belong to the scene
// graph, which outlives them.
#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/TiledSprite.h"
#include "foundation/Widgets.h"
#include "game/BoardEffects.h"

#include <array>
#include <span>
#include <string>

class GameEngine;

inline constexpr int seatCount = 4;

/// The gold for winning an online match, before the score is added to it.
inline constexpr int matchWinGold = 50;

void setNumber(Label* label, long long number);
/// "3/9".
void setFraction(Label* label, int count, int total);

/// A carrom man whose tile index is his colour.
TiledSprite* addMan(Node* parent, Vec2 position);
/// Shows the first `count` men in that colour, and hides the others.
void showMen(std::span<TiledSprite* const> men, int colour, int count);
int pocketedMen(const GameEngine& engine, int colour);

/// The flag and the name of one side of an online match: 0 is this device, 1 the opponent.
Sprite* addPlayerFlag(Node* parent, int side, Vec2 position);
Label* addPlayerName(Node* parent, int side, float fontSize, Vec2 position);
/// The team that plays for that side.
int teamOfSide(const GameEngine& engine, int side);

/// Shows the skeleton for one pass of the animation.
void flashAnimation(SkeletonAnimation* skeleton, std::string_view animation);

/// A player of a classic game.
struct SeatBadge {
    TiledSprite* striker = nullptr;
    Label* name = nullptr;

    static SeatBadge add(Node* parent, int seat, Vec2 strikerPosition, Vec2 namePosition);
    /// Names the seat, or hides it when the game has fewer.
    void refresh(const GameEngine& engine, int seat) const;
};

/// A picture of which only a left part shows.
class Bar {
public:
    Bar() = default;
    Bar(Node* parent, std::string_view frame, Vec2 leftEnd);

    /// Pixels; cut to the picture's.
    void setWidth(float width) const;

private:
    Sprite* m_sprite = nullptr;
    Rect m_whole;
};

/// The gauge of a stage's score, and that of the rewards.
class Gauge {
public:
    static constexpr float fillWidth = 355;

    Gauge(Node* parent, Vec2 position);

    Node* frame() const { return m_frame; }
    /// From 0 to 1.
    void setFill(float fraction) const { m_fill.setWidth(fraction * fillWidth); }

private:
    Sprite* m_frame;
    Bar m_fill;
};
