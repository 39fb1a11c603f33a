// Stages are made in rounds. Within a round each depends only on those of earlier rounds, so threads may take
// them in any order; between rounds one thread admits them, in the order of their numbers.
#include "stages/Builder.h"

#include "stages/Proof.h"
#include "stages/Soundness.h"
#include "stages/Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

namespace stages {

namespace {

// The size of a round decides which finished stages an attempt can see, so changing it can change
// the stages that come out.
constexpr std::size_t stagesPerRound = 128;
constexpr int attemptsPerRound = 6;
// Checked only between rounds. A task that uses all six attempts each time gives up after 150
// rounds.
constexpr int mostAttempts = 900;

// The attempts add up over the rounds, so that each try passes a new number to the designer; the
// candidate lasts for one round.
struct Task {
    int number = 0;
    int attempts = 0;
    std::optional<BuiltStage> candidate;
};

using Finished = std::map<int, BuiltStage>;

bool isTaken(const StageData& stage, const Finished& finished) {
    return std::ranges::any_of(finished,
                               [&](const auto& entry) { return lookAlike(stage, entry.second.stage); });
}

// Needs no lock: the atomic counter hands each index to one worker, which alone touches that task,
// and finished is only read.
void runRound(const Designer& designer, std::vector<Task>& tasks, const Finished& finished, int threads) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            Task& task = tasks[i];
            task.candidate.reset();
            for (int left = designer.isLesson(task.number) ? 1 : attemptsPerRound;
                 left > 0 && !task.candidate; --left)
                task.candidate = designer.attempt(task.number, task.attempts++, [&](const StageData& stage) {
                    // Sees earlier rounds only. Two tasks of this round can still come up with
                    // stages that look alike, so findObjection() asks again.
                    return isTaken(stage, finished);
                });
        }
    };
    // A jthread joins when it is destroyed, so the function returns only after all the work is
    // done. The vector comes last so that it goes before the counter and the lambda its threads
    // use.
    std::vector<std::jthread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(work);
}

/// Says why the candidate will not do; empty if it will.
std::string findObjection(Task& task, const Finished& finished) {
    if (!task.candidate)
        return "it is too hard, or no solution was found";
    // These names refer into the candidate, so the heart seed set below is part of what gets
    // admitted.
    auto& [number, stage, solution, motif, clearRate] = *task.candidate;
    if (std::string fault = findFault(stage); !fault.empty())
        return fault;
    if (isTaken(stage, finished))
        return "it looks like another";
    // Only neighbours already admitted count. Stage 7 is held against 6 and 8 if they are
    // finished; otherwise they are held against it later.
    for (const int neighbour : {task.number - 1, task.number + 1}) {
        if (motif != lessonMotif && finished.contains(neighbour) && finished.at(neighbour).motif == motif)
            return "it has its neighbour's motif";
    }
    // Must come before findFlaw(), which judges the solution with its seed; 0 stands for none
    // found.
    if (stage.m_itemMinusRate > 0)
        solution.heartSeed = findHeartSeed(stage, solution.shots).value_or(0);
    return findFlaw(stage, solution);
}

/// The physics library fills a table of its own at the first contact ever, without a lock.
void warmUpPhysics() {
    StageData stage;
    stage.m_life = 1;
    Table(stage).play({.x = 360, .percent = 50});
}

} // namespace

std::vector<BuiltStage> buildStages(const Designer& designer, const std::vector<int>& numbers, int threads,
                                    const std::function<void(int done)>& showProgress) {
    warmUpPhysics();
    Finished finished;
    std::vector<Task> tasks;
    // Rejected tasks stay in the list, and new numbers only top it up to 128.
    for (auto waiting = numbers.begin(); waiting != numbers.end() || !tasks.empty();) {
        while (waiting != numbers.end() && tasks.size() < stagesPerRound)
            tasks.push_back({*waiting++});
        runRound(designer, tasks, finished, threads);

        // An admission counts at once for the tasks after it: of two lookalikes in a round, the
        // first stays and the second tries again.
        for (Task& task : tasks) {
            const std::string objection = findObjection(task, finished);
            if (objection.empty())
                finished.emplace(task.number, *task.candidate);
            else if (designer.isLesson(task.number) || task.attempts >= mostAttempts)
                throw std::runtime_error(fmt::format("stage {}: {}", task.number, objection));
        }
        std::erase_if(tasks, [&](const Task& task) { return finished.contains(task.number); });
        showProgress(static_cast<int>(finished.size()));
    }

    std::vector<BuiltStage> built;
    // The map yields the stages by rising number, whatever order was asked for.
    for (auto& [number, stage] : finished)
        built.push_back(std::move(stage));
    return built;
}

} // namespace stages
