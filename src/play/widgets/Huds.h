// The head-up displays. A scene builds the one of its mode.
#pragma once

#include "app/records/AppSlots.h"
#include "play/widgets/Common.h"

class PlayScene;
class StageSolver;

/// An item of the stage mode, with the number that the player owns.
class ItemButton {
public:
    ItemButton(Node* parent, std::string_view frame, Vec2 position, ClickCallBack onClick, AppSlot owned,
               AppSlot offered);

    /// Both leave an item alone that is not offered yet.
    void enableIfOffered() const;
    void refresh() const;

private:
    void showCount() const;

    TouchSprite* m_button;
    Label* m_countLabel;
    Sprite* m_plusMark;
    AppSlot m_owned;
    AppSlot m_offered;
};

class StageHud {
public:
    StageHud(Node* layer, PlayScene& scene);

    void placeStars(const std::array<float, 3>& starLine) const;
    /// Also raises the solver's star count as the score passes the star lines.
    void refresh(StageSolver& solver) const;
    void enableOfferedItems() const;
    void flashHeart() const;

private:
    Gauge m_scoreGauge;
    std::array<Sprite*, 3> m_starMarks{};
    std::array<Sprite*, 3> m_starLit{};
    ItemButton m_undoButton;
    ItemButton m_guideButton;
    Label* m_livesLabel;
    Label* m_goalLabel;
    Label* m_stageNoLabel;
    Label* m_scoreLabel;
    SkeletonAnimation* m_heartWarnAni;
};

/// How one team stands: its pocketed men, the men it owes, and the queen.
class TeamPanel {
public:
    /// Side 0 is on the left.
    TeamPanel(Node* layer, std::string_view frame, int side);

    Node* panel() const { return m_panel; }
    void setColour(int colour) const { m_colorIcon->setTileIndex(colour); }
    /// Announces a cover of the queen once, and marks it as shown in the team's record.
    void refresh(GameEngine& engine, int team) const;

private:
    Sprite* m_panel;
    Sprite* m_outline;
    TiledSprite* m_colorIcon;
    std::array<TiledSprite*, 9> m_holeMenIcons{};
    Sprite* m_dueMark;
    Label* m_dueLabel;
    TiledSprite* m_queenMark;
    SkeletonAnimation* m_queenCoverAni;
};

class ClassicHud {
public:
    explicit ClassicHud(Node* layer);

    void refreshSeats(const GameEngine& engine) const;
    void refresh(GameEngine& engine) const;

private:
    std::array<TeamPanel, 2> m_teamPanels;
    Sprite* m_turnLight;
    std::array<SeatBadge, seatCount> m_seats;
};

class MultiHud {
public:
    explicit MultiHud(Node* layer);

    void refreshColours(const GameEngine& engine) const;
    void refresh(GameEngine& engine) const;
    void showTimeLeft(float seconds) const;

private:
    /// This device's, then the opponent's.
    std::array<TeamPanel, 2> m_multiPanels;
    Sprite* m_flagLight;
    Label* m_timeLabel;
};
