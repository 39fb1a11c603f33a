// Makes one stage at a time. Nothing here changes after construction, so any number of threads may use it.
#pragma once

#include "stages/Motifs.h"
#include "stages/Shot.h"

#include <optional>

namespace stages {

inline constexpr const char* lessonMotif = "lesson";

struct BuiltStage {
    int number = 0;
    StageData stage;
    Solution solution;
    std::string motif;
    /// Of the shaky player, in games other than those that chose the stage.
    double clearRate = 0;
};

class Designer {
public:
    Designer(int seed, std::vector<StageData> lessons, std::vector<Motif> emblems);

    bool isLesson(int number) const { return number <= std::ssize(m_lessons); }

    /// One try at stage `number` (from 1), which follows from the seed and these two numbers alone. Nothing
    /// if it came out unsound, too hard, too easy or without a solution. `isTaken` is asked before the costly
    /// part.
    std::optional<BuiltStage> attempt(int number, int attempt,
                                      const std::function<bool(const StageData&)>& isTaken) const;

private:
    /// A stream of random numbers for each purpose.
    enum Purpose { Dealing, Briefing, Drawing, Measuring };

    void dealMotifs();
    const Motif& motifFor(int number, int attempt) const;
    std::optional<BuiltStage> solve(int number, const StageData& stage, std::string motif, int effort) const;

    int m_seed;
    std::vector<StageData> m_lessons;
    std::vector<Motif> m_motifs;
    /// An index of m_motifs for each stage.
    std::vector<int> m_deal;
};

} // namespace stages
