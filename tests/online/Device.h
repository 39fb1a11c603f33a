#pragma once

#include "Channel.h"
#include "Plan.h"
#include "support/PlayHarness.h"

#include <deque>

/// One of the two games, in a process of its own and on the referee's clock. It watches its matches, tells
/// the referee how each turn ended, and keeps its own account of what the saved record has to say.
class Device : public PlayHarness, private QnPlayGameListener {
public:
    Device(const Plan& plan, int player, Channel& referee);
    ~Device() override;

    /// Where the game stands, for the message of a failure.
    std::string describe();

protected:
    struct Match {
        /// The first of these to happen to a match that has started is its end.
        enum Ending { None, PlayedOut, Left, OpponentLeft, RoomLost };

        /// Within its visit, from 1.
        int number = 0;
        bool started = false;
        int turns = 0;
        /// The shots judged and the turn value, when the last turn was reported.
        std::pair<int, int> progress{0, 0};
        Ending ending = None;
        bool won = false;
        int score = 0;
        bool panelRead = false;
    };

    /// Signs in and opens the menu of a game that has just been launched.
    void setUp();
    /// Returns when the other player is here too.
    void meetAtMenu();

    /// From the moment it is built until it begins to leave; otherwise null.
    PlayScene* playScene();
    /// Catches up with the game. It runs before each frame.
    virtual void watch();
    /// What a host does of its own accord.
    void request(const Json::Value& command);
    void count(const std::string& what);
    /// The saved wins, losses and gold are those of the matches seen so far.
    void expectExactRecord();

    const int m_player;
    Dice m_dice;
    /// Frames, on the clock that both devices share.
    int m_now = 0;
    Match m_match;

private:
    void onFrame(float dt) override;
    void onSetData(const std::string& text) override;
    void passFrame();
    void spoilReplay();
    void reportTurn(const StageSolver& game);
    void endMatch(Match::Ending ending, bool won = false, int score = 0);
    void expectExactPanel();
    void state(const std::string& what, const std::string& value);

    Channel& m_referee;
    const int m_latency;
    Json::Value m_report;
    std::deque<Json::Value> m_events;
    bool m_waiting = false;

    int m_visitNumber = 0;
    bool m_beforeStart = false;
    int m_lastProgress = 0;
    int m_wins = 0;
    int m_losses = 0;
    std::int64_t m_gold = 300;
};
