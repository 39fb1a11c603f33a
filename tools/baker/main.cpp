/*
 * Parses the command line, plans and runs the bake, then prints the errors and the number of
 * assets baked. The exit code is 0 only when there are no errors.
 */
#include "baker/Bake.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    baker::Folders folders;
    baker::Path output;
    CLI::App options("Bakes the game's assets from their sources, redoing only what has changed.");
    options.add_option("sources", folders.sources, "The sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", output, "Where the baked assets go")->required();
    options.add_option("--flags", folders.flags, "The countries' flags, as SVG")->required();
    // Returns from main itself on bad options or --help.
    CLI11_PARSE(options, argc, argv);

    baker::BakeReport report;
    try {
        report = runJobs(planBake(folders), output, baker::readFile("/proc/self/exe"));
    } catch (const std::exception& error) {
        // The assignment above did not happen, so this is the report's only error.
        report.errors.emplace_back(error.what());
    }
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    if (report.baked > 0)
        fmt::print("Baked {} assets\n", report.baked);
    return report.errors.empty() ? 0 : 1;
}
