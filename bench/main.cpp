// Holds the game to its budgets of time and memory. See README.md in this folder.
#include "Measuring.h"
#include "Rows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The process's exit status, for a calling script to tell the three outcomes apart.
enum ExitStatus { allMet = 0, couldNotMeasure = 1, budgetMissed = 2 };

constexpr struct Group {
    std::string_view name;
    Rows (*measure)();
} groups[] = {
    {"start", measureStart},    {"session", measureSession}, {"break", measureBreak},
    {"map", measureStageMap},   {"search", measureSearch},   {"aim", measureAiming},
    {"step", measureBoardStep}, {"save", measureSaveText},
};

template <class... Cells>
void printLine(const Cells&... cells) {
    fmt::print("{:<58}{:>12}{:>12}{:>8}{:>9}  {}\n", cells...);
    // Flushed after each line, so finished rows show while the next group is still measuring, and
    // they keep their order beside messages on stderr.
    std::fflush(stdout);
}

void print(const Row& row) {
    const auto amount = [&](double value) {
        // A value of 0.0042 s in milliseconds prints as "4.2 ms ". The unit is padded to three
        // characters so that the numbers stay aligned.
        return fmt::format("{:.4g} {:<3}", value / row.unit.size, row.unit.name);
    };
    printLine(row.name, amount(row.figure), amount(row.floor), fmt::format("{:.3f}", row.ratio()), row.limit,
              row.isMet() ? "ok" : "MISSED");
}

/// True when every row is met.
bool run(const Group& group) {
    const Rows rows = group.measure();
    for (const Row& row : rows) {
        // A zero figure would give a ratio of 0 and pass unmeasured; a zero floor would leave no
        // usable ratio.
        require(row.figure > 0 && row.floor > 0, "nothing was measured for " + row.name);
        print(row);
    }
    return std::ranges::all_of(rows, &Row::isMet);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Group> chosen;
    // Every name is checked before anything is measured, so a misspelt one costs no time. Groups
    // run in the order given, and a repeated name runs again.
    for (const std::string_view name : std::vector(argv + 1, argv + argc)) {
        const Group* group = std::ranges::find(groups, name, &Group::name);
        if (group == std::end(groups)) {
            fmt::print(stderr, "Usage: carrom_bench");
            for (const Group& known : groups)
                fmt::print(stderr, " [{}]", known.name);
            fmt::print(stderr, "\n");
            return couldNotMeasure;
        }
        chosen.push_back(*group);
    }
    if (chosen.empty())
        chosen.assign(std::begin(groups), std::end(groups));

    // Outside a test, this is how a harness can say that the game did not do as it was told.
    GTEST_FLAG_SET(throw_on_failure, true);

    // The four trailing blanks stand above the space and padded unit that end each amount.
    printLine("", "game    ", "floor    ", "ratio", "at most", "");
    bool missed = false, failed = false;
    for (const Group& group : chosen) {
        // Caught for each group, so one that fails does not keep the rest from running.
        try {
            // Unlike ||, this still calls run after an earlier miss.
            missed |= !run(group);
        } catch (const std::exception& error) {
            fmt::print(stderr, "Cannot measure \"{}\": {}\n", group.name, error.what());
            failed = true;
        }
    }
    // A failure outranks a miss: with one group of each kind, the status is 1.
    return failed ? couldNotMeasure : missed ? budgetMissed : allMet;
}
