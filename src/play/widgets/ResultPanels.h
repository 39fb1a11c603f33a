// The panels of the result overlay. Each starts hidden, and `hide` takes it off again.
#pragma once

#include "play/widgets/Common.h"

class PlayScene;
class StageSolver;

class StageResultPanel {
public:
    StageResultPanel(Node* parent, PlayScene& scene);

    void hide() const { m_stageResultLayer->setVisible(false); }
    /// The stars land one after another.
    void showClear(int stars) const;
    void showFail(const StageSolver& solver, int continuePrice) const;
    bool isShowingFail() const { return m_failLayer->isVisibleInTree(); }
    void setVideoAvailable(bool available) const;

private:
    void buildClearLayer();
    void buildFailLayer();
    void show(Node* outcome, Node* mainButton) const;

    PlayScene& m_scene;
    Node* m_stageResultLayer;
    Sprite* m_board;

    Node* m_clearLayer;
    TouchSprite* m_nextButton;
    std::array<SkeletonAnimation*, 3> m_stars{};

    Node* m_failLayer;
    Label* m_pocketedLabel;
    TouchSprite* m_continueButton;
    Label* m_priceLabel;
    TouchSprite* m_continueVideoButton;
    TouchSprite* m_continueGoldVideoButton;
};

class MultiResultPanel {
public:
    MultiResultPanel(Node* parent, PlayScene& scene);

    void hide() const { m_multiResultLayer->setVisible(false); }
    void show(bool won) const;
    void refresh(const StageSolver& solver) const;
    void setRematchPossible(bool possible) const { m_rematchButton->setEnabled(possible); }

private:
    struct PlayerPlate {
        TiledSprite* colourIcon;
        Label* menLabel;
        Sprite* queenIcon;
        Sprite* foulMark;
    };

    static PlayerPlate addPlate(Node* board, int side);

    Node* m_multiResultLayer;
    SkeletonAnimation* m_heading;
    TouchSprite* m_rematchButton;
    /// This device's, then the opponent's.
    std::array<PlayerPlate, 2> m_plates{};
    Label* m_scoreLabel;
    Label* m_rewardLabel;
    Sprite* m_bonusMark;
    Label* m_bonusLabel;
};

class ClassicResultPanel {
public:
    ClassicResultPanel(Node* parent, PlayScene& scene);

    void hide() const { m_arcadeResultLayer->setVisible(false); }
    void show() const { m_arcadeResultLayer->setVisible(true); }
    void refreshSeats(const GameEngine& engine) const;
    void refresh(const GameEngine& engine) const;

private:
    struct TeamHalf {
        std::array<TiledSprite*, 9> men;
        Sprite* foulMark;
        Sprite* queenIcon;
        TiledSprite* resultTile;
        Sprite* scoreWord;
        Label* scoreLabel;
    };

    TeamHalf addHalf(Node* board, int team);

    Node* m_arcadeResultLayer;
    std::array<TeamHalf, 2> m_halves{};
    std::array<SeatBadge, seatCount> m_seats;
};

/// The gauge that stage clears fill, with the rewards that wait at its middle and its end.
class RewardGaugePanel {
public:
    explicit RewardGaugePanel(Node* parent);

    void hide() const { m_rewardGaugeLayer->setVisible(false); }
    void show() const { m_rewardGaugeLayer->setVisible(true); }
    void setFill(float fraction) const { m_gauge.setFill(fraction); }
    /// Shows entries `cursor` and `cursor + 1` of the reward table.
    void showRewards(int cursor) const;

private:
    struct RewardIcon {
        TiledSprite* icon;
        Label* countLabel;
    };

    Node* m_rewardGaugeLayer;
    Gauge m_gauge;
    std::array<RewardIcon, 2> m_rewards{};
};

/// Everything that can show once a game is over.
struct ResultScreen {
    ResultScreen(Node* layer, PlayScene& scene);

    void hideAll() const;
    void setVideoAvailable(bool available) const;

    StageResultPanel stage;
    MultiResultPanel multi;
    ClassicResultPanel classic;
    RewardGaugePanel gauge;
    Sprite* m_goldLayer;
    Label* m_goldLabel;
    TouchSprite* m_rewardVideoButton;
    SkeletonAnimation* m_rewardVideoAni;
};
