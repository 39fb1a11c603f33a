#pragma once

#include "Device.h"

/// Someone who plays a plan by touch and by the back key: mostly well, sometimes wildly, late or not at all.
class Player : public Device {
public:
    Player(const Plan& plan, int player, Channel& referee);

    /// Throws when the game leaves the player waiting for ever, or the referee has gone.
    void play();

private:
    struct Shot {
        Vec2 place;
        Vec2 aim;
        float power;
    };

    void watch() override;
    void idle();
    void hesitate(float mostSeconds);

    void findOpponent();
    void playUntilMenu();
    void answerBox();
    void leaveResult();
    void sufferMishap();
    bool wantsRematch() const { return m_match.number < m_visit.matches; }

    bool mayAct();
    void takeTurn();
    void turnFormation();
    Shot chooseShot();
    std::optional<Shot> askComputer();

    const Plan& m_plan;
    /// A slow device takes two or three frames' time for one.
    const int m_framesPerStep;

    Visit m_visit;
    std::optional<int> m_mishapFrame;
    /// The number of the last match whose result has been dealt with, and the turn last let run out.
    int m_resultSeen = 0;
    std::pair<int, int> m_turnSkipped;
    int m_pingQuestions = 0;
    bool m_givingUp = false;
};
