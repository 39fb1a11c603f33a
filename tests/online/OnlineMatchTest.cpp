// Whole online matches between two games. For a long run, which prints its figures:
//
//     CARROM_MATCHES=1000 CARROM_FIRST_SEED=1 TMPDIR=/dev/shm online_tests --gtest_filter='*DrawnPlans'
#include "Referee.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

// Each result is tallied once, when the second device confirms it, hence exactly 2 for two
// matches. Panels are tallied by each device that reads one. The last loop makes sure that the run
// has really met the awkward cases.
TEST(TwoDevices, PlayAMatchAndItsRematchToTheEnd) {
    Tally tally;
    playInTwoProcesses({.seed = 1, .visits = {{.matches = 2}}}, tally);
    EXPECT_EQ(tally["results agreed"], 2);
    EXPECT_GE(tally["result panels read"], 2);
    for (const char* what : {"time-overs", "fouls", "replays spoiled", "turn messages delivered twice"})
        EXPECT_GT(tally[what], 0) << what;
}

TEST(TwoDevices, CountEveryKindOfDropOutOnceAndMeetAgain) {
    Tally tally;
    playInTwoProcesses({.seed = 2,
                        .visits = {{.mishap = {Mishap::GiveUp, 0, STATE_SHOT}},
                                   {.mishap = {Mishap::Background, 1, STATE_TURN_CHANGE}},
                                   {.mishap = {Mishap::Quit, 0, STATE_SHOT, 1}},
                                   {.mishap = {Mishap::LostConnection, 1, STATE_SHOT}}}},
                       tally);
    // Each visit has one match and one mishap. Giving up, going to the background and quitting
    // each end as "left", the lost connection as "room lost", and in all four the other player
    // sees the opponent leave.
    EXPECT_EQ(tally["endings: left"], 3);
    EXPECT_EQ(tally["endings: room lost"], 1);
    EXPECT_EQ(tally["endings: opponent left"], 4);
}

TEST(TwoDevices, KeepAResultThatTheRoomDoesNotOutlast) {
    Tally tally;
    for (const int player : {0, 1})
        playInTwoProcesses({.seed = 3,
                            .latency = 30,
                            .visits = {{.mishap = {Mishap::LostConnection, player, STATE_END_WAIT}}}},
                           tally);
    // The same match twice. When it is the watcher that drops out, the shooter never hears its judgement.
    EXPECT_EQ(tally["endings: played out"], 3);
    EXPECT_EQ(tally["endings: opponent left"], 1);
}

TEST(TwoDevices, PlayDrawnPlans) {
    const int matches = numberFromEnvironment("CARROM_MATCHES", 1);
    Tally tally;
    // A plan is always played whole, so the count may pass the number asked for: with 1 wanted,
    // the first seed still plays its three visits. Only matches that both devices have announced
    // count.
    for (int seed = numberFromEnvironment("CARROM_FIRST_SEED", 1); tally["matches"] < matches; ++seed) {
        playInTwoProcesses(Plan::draw(seed), tally);
        ++tally["seeds"];
        // Stopping here keeps the failing seed the last one played.
        ASSERT_FALSE(HasFailure());
    }
    for (const auto& [what, times] : tally)
        fmt::print("{:8} {}\n", times, what);
}

} // namespace
