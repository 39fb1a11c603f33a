/*
 * Turns command-line options into a built set of stages and writes the results. The folder's
 * lessons and emblems are parsed into a designer, which buildStages uses with a list of stage
 * numbers to produce layouts, solutions and clear rates. These go to a printed table, to the two
 * stage files when the set is complete, and to contact sheets when a folder is given. Failures
 * travel as exceptions up to main, which turns them into exit code 1.
 */
#include "engine/io/Files.h"
#include "game/StageFile.h"
#include "stages/Builder.h"
#include "stages/ContactSheet.h"
#include "stages/TextFiles.h"
#include "support/GameHarness.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <map>
#include <thread>

namespace {

using namespace stages;
using Path = std::filesystem::path;

struct Options {
    Path folder;
    Path sheets;
    int seed = 1;
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is kept.
    int threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    std::pair<int, int> range{1, stageCount};
};

void write(const Path& file, std::string_view bytes) {
    if (!writeFileAtomically(file, bytes))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

template <class Parser>
auto parseFile(const Path& file, Parser parse) {
    // Reading stays outside the try, so only parse errors get the file name put in front of them.
    const std::string text = readText(file);
    try {
        return parse(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}, {}", file.string(), error.what()));
    }
}

// Both lists are filled in the order of `built`, so a layout and its solution share an index. A
// failed encoding throws from value() before either file is written.
void writeStageFiles(const Path& folder, const std::vector<BuiltStage>& built) {
    std::vector<StageData> layouts;
    std::vector<Solution> solutions;
    for (const BuiltStage& stage : built) {
        layouts.push_back(stage.stage);
        solutions.push_back(stage.solution);
    }
    write(folder / "stage_all.dat", encodeStageFile(layouts).value());
    write(folder / "solutions.txt", formatSolutions(solutions));
}

/// Calls `visit` with each run of at most `size` stages.
template <class Visit>
void forEachRun(std::span<const BuiltStage> built, std::size_t size, Visit visit) {
    // With 120 stages and a size of 50, the runs hold 50, 50 and 20. An empty span makes no call,
    // so `visit` can rely on front() and back().
    for (std::size_t first = 0; first < built.size(); first += size)
        visit(built.subspan(first, std::min(size, built.size() - first)));
}

// Needs a run that is not empty. Rates are fractions: 0.5 and 1.0 print as 75.0% cleared, the
// hardest 50%.
void printClearRate(std::span<const BuiltStage> run) {
    double sum = 0;
    for (const BuiltStage& stage : run)
        sum += stage.clearRate;
    fmt::print("Stages {:4} to {:4}: {:4.1f}% cleared, the hardest {:.0f}%\n", run.front().number,
               run.back().number, 100 * sum / static_cast<double>(run.size()),
               100 * std::ranges::min(run, {}, &BuiltStage::clearRate).clearRate);
}

void run(const Options& options) {
    const Designer designer(options.seed, parseFile(options.folder / "lessons.txt", parseLessons),
                            parseFile(options.folder / "emblems.txt", emblemMotifs));
    std::vector<int> numbers;
    for (int number = options.range.first; number <= options.range.second; ++number)
        numbers.push_back(number);

    const GameHarness game;
    const std::vector<BuiltStage> built = buildStages(designer, numbers, options.threads, [&](int done) {
        // Progress goes to stderr and overwrites its own line, which keeps the table on stdout
        // free of it.
        fmt::print(stderr, "\rProved {} of {} stages", done, numbers.size());
    });
    fmt::print(stderr, "\n");

    forEachRun(built, 100, printClearRate);
    // A partial range must not replace files that hold the full set.
    if (built.size() == stageCount)
        writeStageFiles(options.folder, built);
    if (options.sheets.empty())
        return;
    std::filesystem::create_directories(options.sheets);
    forEachRun(built, 50, [&](std::span<const BuiltStage> sheet) {
        // Each sheet is named after its first stage, so the second sheet of a build from stage 1
        // is 0051.svg.
        write(options.sheets / fmt::format("{:04}.svg", sheet.front().number), drawContactSheet(sheet));
    });
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser(
        "Designs the stages, proves each in the game, and writes stage_all.dat and solutions.txt.");
    parser.add_option("folder", options.folder, "assets/stages")->required()->check(CLI::ExistingDirectory);
    parser.add_option("--seed", options.seed, "Another seed gives other stages")->capture_default_str();
    parser.add_option("--threads", options.threads, "By default, one for each core")
        ->check(CLI::Range(1, 1024));
    parser.add_option("--sheets", options.sheets, "A folder for contact sheets");
    parser
        .add_option("--try", options.range, "Only try out the stages FIRST LAST, and leave the files alone")
        ->check(CLI::Range(1, stageCount));
    CLI11_PARSE(parser, argc, argv);

    try {
        run(options);
    } catch (const std::exception& error) {
        // The leading newline moves the message off a progress line that may still be open.
        fmt::print(stderr, "\nerror: {}\n", error.what());
        return 1;
    }
    return 0;
}
