// The text files of assets/stages, whose README describes them. A parser throws std::runtime_error, naming
// the line, for text that it cannot read.
#pragma once

#include "stages/Shot.h"

#include <filesystem>
#include <span>
#include <string>

namespace stages {

/// A picture of characters under a heading.
struct Drawing {
    struct Cell {
        /// In cells from the middle of the top row: x to the right, y up.
        Vec2 at;
        std::string symbol;
    };

    int line = 0;
    std::string heading;
    int rows = 0;
    /// Without the empty ones.
    std::vector<Cell> cells;
};

/// Throws when the file cannot be read.
std::string readText(const std::filesystem::path& file);

std::vector<Drawing> parseDrawings(const std::string& text);
std::vector<StageData> parseLessons(const std::string& text);

std::vector<Solution> parseSolutions(const std::string& text);
std::string formatSolutions(std::span<const Solution> solutions);

} // namespace stages
