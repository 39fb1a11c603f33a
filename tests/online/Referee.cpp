/*
 * Runs one plan in two forked player processes and judges them from the parent. Each round takes a
 * report from both players, passes their requests to the simulated room, compares their facts and
 * answers with the events due before the next report. A player stands still until its answer
 * comes, so the outcome does not hang on which process runs faster. Failures inside a player reach
 * the parent as an exit status.
 */
#include "Referee.h"

#include "Player.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void runPlayer(const Plan& plan, int number, Channel& referee) {
    // Built outside the try block so that describe can still look at the game after play has
    // thrown.
    Player player(plan, number, referee);
    try {
        player.play();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << "\n" << player.describe();
    }
}

class Referee {
public:
    Referee(const Plan& plan, Tally& tally) : m_plan(plan), m_tally(tally), m_room(plan, tally) {
        for (const int player : {0, 1})
            startProcess(player);
    }

    ~Referee() {
        // Closing our ends first wakes a player that is still waiting for a reply: it gets Closed
        // and exits. With the channels open, waitpid could wait for ever.
        m_channels.clear();
        for (const pid_t process : m_processes) {
            int status = -1;
            waitpid(process, &status, 0);
            EXPECT_EQ(status, 0) << "a player's process failed";
        }
    }

    void run() {
        // The players also meet once after the last visit.
        for (std::size_t meetings = 0; meetings <= m_plan.visits.size() && m_agreed;)
            meetings += runRound();
        m_tally["seconds of play"] += m_now / framesPerSecond;
    }

private:
    void startProcess(int player) {
        auto [ours, theirs] = Channel::makePair();
        m_channels.push_back(std::move(ours));
        // Text still in the buffers would be copied by the fork and printed by both processes.
        std::fflush(nullptr);
        const pid_t process = fork();
        if (process < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (process == 0) {
            // The child inherits the parent's ends, those of the other player's channel included.
            // If it kept them, a closed connection would not show as closed.
            m_channels.clear();
            const testing::TestResult& result =
                *testing::UnitTest::GetInstance()->current_test_info()->result();
            // The child also inherits the failures recorded before the fork. Only those added
            // since then decide its exit status.
            const int inherited = result.total_part_count();
            runPlayer(m_plan, player, theirs);
            std::exit(result.total_part_count() > inherited ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        m_processes.push_back(process);
    }

    /// True when the players have met.
    bool runRound() {
        bool bothWait = true;
        // Player 0 is always handled before player 1, so requests from the same round reach the
        // room in the same order every time.
        for (const int player : {0, 1}) {
            const Json::Value report = m_channels[player].receive();
            for (const Json::Value& made : report["requests"])
                m_room.handle(player, made["frame"].asInt(), made["request"]);
            for (const std::string& name : report["facts"].getMemberNames())
                compare(name, report["facts"][name].asString());
            for (const Json::Value& what : report["counts"])
                ++m_tally[what.asString()];
            bothWait = bothWait && report["waiting"].asBool();
        }

        // The clock moves on before events are taken: with a latency of 6, the first reply holds
        // those due up to frame 6, just as far as the players run before they report again.
        m_now += m_plan.latency;
        for (const int player : {0, 1}) {
            Json::Value reply;
            if (Json::Value events = m_room.takeEvents(player, m_now); !events.empty())
                reply["events"] = std::move(events);
            if (bothWait)
                reply["go"] = true;
            m_channels[player].send(reply);
        }
        return bothWait;
    }

    void compare(const std::string& name, const std::string& value) {
        // emplace keeps the value of whichever device states a fact first, and the second is
        // compared with it. A fact that only one device states is not compared or tallied.
        const auto [known, isFirst] = m_facts.emplace(name, value);
        if (isFirst)
            return;
        EXPECT_EQ(known->second, value) << "the devices disagree on " << name;
        // A disagreement ends the run after this round, as later turns would only repeat it.
        m_agreed = m_agreed && known->second == value;
        ++m_tally[name.ends_with("white")    ? "matches"
                  : name.ends_with("result") ? "results agreed"
                                             : "turns agreed"];
    }

    const Plan& m_plan;
    Tally& m_tally;
    SimulatedRoom m_room;
    std::vector<Channel> m_channels;
    std::vector<pid_t> m_processes;
    std::map<std::string, std::string> m_facts;
    bool m_agreed = true;
    int m_now = 0;
};

} // namespace

void playInTwoProcesses(const Plan& plan, Tally& tally) {
    SCOPED_TRACE(testing::Message() << "seed " << plan.seed);
    // Declared after the trace and outside the try block, so that the failures its destructor
    // finds also carry the seed.
    Referee referee(plan, tally);
    try {
        referee.run();
    } catch (const Channel::Closed&) {
        ADD_FAILURE() << "a player stopped before the end of the plan";
    }
}
