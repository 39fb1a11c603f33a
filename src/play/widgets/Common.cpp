/*
 * Builds small nodes under a given parent and later overwrites their text, tile or visible part
 * from the state of the game. Three kinds of index meet here: a side tells this device from the
 * opponent, a seat is a player of a classic game, and a team is also a colour of men. Code that
 * starts from a side must go through teamOfSide before it reads a team's record.
 */
#include "play/widgets/Common.h"

#include "app/AppManager.h"
#include "app/Flags.h"
#include "game/GameEngine.h"

#include <fmt/core.h>

#include <algorithm>

void setNumber(Label* label, long long number) {
    label->setString(std::to_string(number));
}

void setFraction(Label* label, int count, int total) {
    label->setString(fmt::format("{}/{}", count, total));
}

TiledSprite* addMan(Node* parent, Vec2 position) {
    return place(parent, TiledSprite::createWithSpriteFrameName({picture::whiteMan, picture::blackMan}),
                 position);
}

void showMen(std::span<TiledSprite* const> men, int colour, int count) {
    for (TiledSprite* man : men) {
        man->setTileIndex(colour);
        // The count drops once per man, so 2 shows the first two; zero or less hides the whole
        // row, and a count beyond its length shows it all.
        man->setVisible(count-- > 0);
    }
}

int pocketedMen(const GameEngine& engine, int colour) {
    return static_cast<int>((colour == BALL_WHITE ? engine.m_holeWhiteList : engine.m_holeBlackList).size());
}

Sprite* addPlayerFlag(Node* parent, int side, Vec2 position) {
    const PlayerDataInfo* player = side == 0 ? appManager().m_myInfo : appManager().m_oppInfo;
    return addSpriteFile(parent, countryFlagFile(player->m_country), position);
}

Label* addPlayerName(Node* parent, int side, float fontSize, Vec2 position) {
    constexpr int longestName = 12;
    const AppManager& app = appManager();
    std::string name = side == 0 ? app.getstringData("playerme") : app.m_oppInfo->getShortName(longestName);
    // A line break inside a name would give the label a second line.
    std::ranges::replace(name, '\n', ' ');
    Label* label = addLabel(parent, name, fontSize, position);
    label->setMaxWidth(130);
    return label;
}

int teamOfSide(const GameEngine& engine, int side) {
    return side == 0 ? engine.getMyTurnIndex() : engine.getOppTurnIndex();
}

void flashAnimation(SkeletonAnimation* skeleton, std::string_view animation) {
    skeleton->setVisible(true);
    skeleton->setAnimation(0, animation, false);
    skeleton->setCompleteListener([skeleton](int, const Animation&) { skeleton->setVisible(false); });
}

SeatBadge SeatBadge::add(Node* parent, int seat, Vec2 strikerPosition, Vec2 namePosition) {
    const SeatBadge badge{place(parent, makeSeatStrikers(), strikerPosition),
                          addLabel(parent, "", 18, namePosition)};
    badge.striker->setTileIndex(seat);
    badge.striker->setScale(0.9f);
    badge.name->setMaxWidth(56);
    return badge;
}

void SeatBadge::refresh(const GameEngine& engine, int seat) const {
    // In a game for two, seats 2 and 3 are hidden.
    const bool taken = seat < engine.m_maxPlayerCnt;
    striker->setVisible(taken);
    name->setVisible(taken);
    name->setString(engine.isPlayerDataAi(seat) ? "Com" : "Player");
}

Bar::Bar(Node* parent, std::string_view frame, Vec2 leftEnd)
    : m_sprite(addSprite(parent, frame, leftEnd)), m_whole(m_sprite->getTextureRect()) {
    m_sprite->setAnchorPoint(anchors::left);
}

void Bar::setWidth(float width) const {
    // Crops the picture instead of scaling it. The full rectangle is kept from construction, so a
    // narrowed bar can grow again.
    m_sprite->setTextureRect({m_whole.x, m_whole.y, std::clamp(width, 0.0f, m_whole.width), m_whole.height});
}

Gauge::Gauge(Node* parent, Vec2 position)
    : m_frame(addSprite(parent, "nopolygon/ingame_stagegage.webp", position)),
      m_fill(m_frame, "nopolygon/ingame_stagegage2.webp", {4, middleOf(m_frame).y}) {}
