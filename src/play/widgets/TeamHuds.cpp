#include "play/widgets/Huds.h"

#include "app/AppManager.h"
#include "game/GameEngine.h"

#include <algorithm>

namespace {

constexpr float panelY = 924;
constexpr float nameY = 964;
constexpr std::array<float, 2> panelX{146, 574};
constexpr std::array<float, 2> queenBarX{296, 424};
constexpr std::array<float, seatCount> seatX{67, 495, 170, 598};
constexpr std::array<float, 2> flagLightX{79, 506};
constexpr std::array<Vec2, 9> menOnPanel{
    {{28, 59}, {66, 59}, {103, 59}, {141, 59}, {178, 59}, {28, 24}, {66, 24}, {103, 24}, {141, 24}}};

enum QueenTile { QUEEN_LOCKED = 0, QUEEN_COVERED = 1 };

std::array<TeamPanel, 2> addTeamPanels(Node* layer, std::string_view frame) {
    addSprite(layer, "gameui/ingame_text_vs.webp", {360, panelY});
    return {TeamPanel(layer, frame, 0), TeamPanel(layer, frame, 1)};
}

Sprite* addPulsingLight(Node* layer, std::string_view frame, float peak) {
    Sprite* light = addSprite(layer, frame, {0, nameY});
    light->runAction(pulseForever(peak));
    return light;
}

} // namespace

TeamPanel::TeamPanel(Node* layer, std::string_view frame, int side)
    : m_panel(addSprite(layer, frame, {panelX[side], panelY})),
      m_outline(addSprite(m_panel, "gameui/ingame_panel_light.webp", middleOf(m_panel))),
      m_colorIcon(place(m_panel,
                        TiledSprite::createWithSpriteFrameName(
                            {"gameui/ingame_carrommen_4.webp", "gameui/ingame_carrommen_3.webp"}),
                        {104, 42})) {
    setColour(side);
    std::ranges::transform(menOnPanel, m_holeMenIcons.begin(), [&](Vec2 at) { return addMan(m_panel, at); });
    m_dueMark = addSprite(m_panel, "gameui/ingame_text_due.webp", {90, 38});
    m_dueLabel = addBitmapLabel(m_panel, "fonts/num12.fnt", "", {135, 38}, anchors::left);

    Sprite* bar = addSprite(layer, "gameui/ingame_line.webp", {queenBarX[side], panelY});
    m_queenMark =
        place(bar, TiledSprite::createWithSpriteFrameName({"gameui/ingame_lock.webp", picture::queen}),
              middleOf(bar));
    m_queenCoverAni = addBoardSkeleton(bar, "", middleOf(bar));
}

void TeamPanel::refresh(GameEngine& engine, int team) const {
    _TeamResultData& record = engine.m_teams[team];
    m_outline->setVisible(engine.getTurn() == team);
    showMen(m_holeMenIcons, team, pocketedMen(engine, team));

    m_dueMark->setVisible(record.m_penaltyCnt > 0);
    m_dueLabel->setVisible(record.m_penaltyCnt > 0);
    setNumber(m_dueLabel, record.m_penaltyCnt);

    m_queenMark->setVisible(record.m_bQueenCovered || !record.m_bColorOpen);
    m_queenMark->setTileIndex(record.m_bQueenCovered ? QUEEN_COVERED : QUEEN_LOCKED);
    if (!record.m_bQueenCovered) {
        m_queenCoverAni->setVisible(false);
    } else if (!std::exchange(record.m_bCoverShown, true)) {
        playSound("SND_GAME_QUEENCOVERED");
        flashAnimation(m_queenCoverAni, "pueen");
    }
}

ClassicHud::ClassicHud(Node* layer)
    : m_teamPanels(addTeamPanels(layer, "gameui/ingame_classic_bg.webp")),
      m_turnLight(addPulsingLight(layer, "gameui/ingame_striker_light.webp", 1.05f)) {
    addSprite(layer, "gameui/ingame_text_classic.webp", {100, 1080});
    for (int seat = 0; seat < seatCount; ++seat)
        m_seats[seat] = SeatBadge::add(layer, seat, {seatX[seat], nameY}, {seatX[seat] + 46, nameY});
}

void ClassicHud::refreshSeats(const GameEngine& engine) const {
    for (int seat = 0; seat < seatCount; ++seat)
        m_seats[seat].refresh(engine, seat);
}

void ClassicHud::refresh(GameEngine& engine) const {
    for (const int team : {BALL_WHITE, BALL_BLACK})
        m_teamPanels[team].refresh(engine, team);
    const int shooter = engine.getPlayerIndex();
    if (shooter < 0 || shooter >= seatCount)
        return;
    for (int seat = 0; seat < seatCount; ++seat) {
        const bool shoots = seat == shooter;
        m_seats[seat].striker->setOpacity(shoots ? 255 : 64);
        m_seats[seat].name->setOpacity(shoots ? 255 : 64);
        if (shoots)
            m_turnLight->setPositionX(seatX[seat] + 25);
    }
}

MultiHud::MultiHud(Node* layer)
    : m_multiPanels(addTeamPanels(layer, "gameui/ingame_multi_bg.webp")),
      m_flagLight(addPulsingLight(layer, "gameui/ingame_flag_light.webp", 1.15f)) {
    addSprite(layer, "gameui/ingame_time.webp", {96, 1090});
    Sprite* reward = addSprite(layer, "gameui/ingame_reward.webp", {380, 1080});
    addBitmapLabel(reward, "fonts/num2.fnt", std::to_string(matchWinGold), {360, 28}, anchors::right);
    m_timeLabel = addBitmapLabel(layer, "fonts/num10.fnt", "", {96, 1052});

    // On the layer and not on their panels, so that they lie above the light.
    for (const int side : {0, 1}) {
        const Vec2 corner = m_multiPanels[side].panel()->getBoundingBox().origin();
        addPlayerFlag(layer, side, corner + Vec2(37, 109))->setScale(0.7f);
        addPlayerName(layer, side, 20, corner + Vec2(130, 109));
    }
}

void MultiHud::refreshColours(const GameEngine& engine) const {
    for (const int side : {0, 1})
        m_multiPanels[side].setColour(teamOfSide(engine, side));
}

void MultiHud::refresh(GameEngine& engine) const {
    m_flagLight->setPositionX(flagLightX[engine.isMyturn() ? 0 : 1]);
    for (const int side : {0, 1})
        m_multiPanels[side].refresh(engine, teamOfSide(engine, side));
}

void MultiHud::showTimeLeft(float seconds) const {
    setNumber(m_timeLabel, std::max(0, static_cast<int>(seconds)));
}
