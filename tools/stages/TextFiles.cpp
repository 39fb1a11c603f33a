/*
 * Reads drawn lessons and written solutions from text, and writes solutions back. Both readers go
 * through forEachLine, which skips blank lines and comments but still counts them, so errors name
 * the true line. parseDrawings knows only headings and a grid of symbols; toLesson then gives the
 * symbols their meaning as pieces. Bad input throws through fail, so no partial result is
 * returned.
 */
#include "stages/TextFiles.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace stages {

namespace {

constexpr int lessonRows = 15;
constexpr float lessonCellSize = 40;
/// Board pixels.
constexpr Vec2 lessonTopMiddle{360, 640};

struct BlockSymbol {
    char symbol;
    BlockType type;
    float rotation;
};
constexpr BlockSymbol blockSymbols[] = {{'#', BLOCK_BOX, 0},      {'%', BLOCK_BOX, 45},
                                        {'^', BLOCK_TRIANGLE, 0}, {'v', BLOCK_TRIANGLE, 180},
                                        {'@', BLOCK_PENTAGON, 0}, {'*', BLOCK_CIRCLE, 0}};

[[noreturn]] void fail(int line, std::string_view what) {
    throw std::runtime_error(fmt::format("line {}: {}", line, what));
}

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Calls `visit(number, line)` for each line that is neither blank nor a comment.
template <class Visit>
void forEachLine(const std::string& text, Visit visit) {
    std::istringstream stream(text);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        if (!line.starts_with("//") && !splitWords(line).empty())
            visit(number, line);
    }
}

// Zero is left out on purpose of both uses: it is neither a man's number nor a count of hit
// points.
bool isDigit(char symbol) {
    return symbol >= '1' && symbol <= '9';
}

// The symbol must not be empty, which splitWords ensures. "#" is an unbreakable box and "#3" one
// with 3 hit points, while "#0" and "#12" match nothing and return false.
bool addPiece(StageData& stage, Vec2 place, const std::string& symbol) {
    if (symbol == "x") {
        stage.m_blackList.push_back({place.x, place.y});
        return true;
    }
    if (symbol == "o" || (symbol.size() == 1 && isDigit(symbol[0]))) {
        stage.m_whiteList.push_back({place.x, place.y, symbol == "o" ? 0 : symbol[0] - '0'});
        return true;
    }
    const bool breakable = symbol.size() == 2 && isDigit(symbol[1]);
    for (const BlockSymbol& block : blockSymbols) {
        if (block.symbol == symbol[0] && (symbol.size() == 1 || breakable)) {
            const int hp = breakable ? symbol[1] - '0' : _StageBlockData::unbreakable;
            stage.m_blockList.push_back({block.type, place.x, place.y, block.rotation, hp});
            return true;
        }
    }
    return false;
}

StageData toLesson(const Drawing& drawing) {
    StageData stage;
    // The "= " is already cut off, so this sees text such as "lives 5 plus 30 minus 20". All three
    // numbers must be read, or the heading is refused.
    if (std::sscanf(drawing.heading.c_str(), "lives %3d plus %3d minus %3d", &stage.m_life,
                    &stage.m_itemPlusRate, &stage.m_itemMinusRate) != 3)
        fail(drawing.line, "expected '= lives N plus N minus N'");
    if (drawing.rows != lessonRows)
        fail(drawing.line, fmt::format("a stage has {} rows, not {}", lessonRows, drawing.rows));
    for (const Drawing::Cell& cell : drawing.cells) {
        // Cells count from the middle of the top row. In a row of 17, the first cell is at -8, so
        // x is 360 - 320 = 40; the fifteenth row is at -14, so y is 640 - 560 = 80.
        if (!addPiece(stage, lessonTopMiddle + lessonCellSize * cell.at, cell.symbol))
            fail(drawing.line, fmt::format("this stage has the unknown piece '{}'", cell.symbol));
    }
    stage.renumber();
    return stage;
}

} // namespace

std::string readText(const std::filesystem::path& file) {
    // Binary mode keeps any carriage returns, which splitWords later drops as white space.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<Drawing> parseDrawings(const std::string& text) {
    std::vector<Drawing> drawings;
    std::size_t width = 0;
    forEachLine(text, [&](int number, const std::string& line) {
        if (line.starts_with("= ")) {
            drawings.push_back({number, line.substr(2)});
            return;
        }
        if (drawings.empty())
            fail(number, "expected a heading that begins with '= '");
        Drawing& drawing = drawings.back();
        const std::vector<std::string> symbols = splitWords(line);
        // The first row under a heading sets the width and later rows must keep to it. Each
        // drawing may have its own.
        if (drawing.rows > 0 && symbols.size() != width)
            fail(number, "this row is not as long as the one above");
        width = symbols.size();
        for (std::size_t column = 0; column < width; ++column) {
            // Dividing by 2.f keeps half cells: two columns lie at -0.5 and 0.5, so an even row is
            // centred too. Both "." and "-" stand for an empty cell but still take up a column.
            if (symbols[column] != "." && symbols[column] != "-")
                drawing.cells.push_back({{column - (width - 1) / 2.f, -drawing.rows}, symbols[column]});
        }
        // Rows are counted after their cells are stored, so the top row has y 0 and lower ones go
        // negative.
        ++drawing.rows;
    });
    return drawings;
}

std::vector<StageData> parseLessons(const std::string& text) {
    std::vector<StageData> lessons;
    for (const Drawing& drawing : parseDrawings(text))
        lessons.push_back(toLesson(drawing));
    return lessons;
}

std::vector<Solution> parseSolutions(const std::string& text) {
    std::vector<Solution> solutions;
    forEachLine(text, [&](int number, const std::string& line) {
        const std::vector<std::string> words = splitWords(line);
        // Stages must be listed from 1 without gaps, because a solution's place in the result is
        // all that ties it to its stage.
        if (words[0] != fmt::format("{}:", solutions.size() + 1))
            fail(number, fmt::format("expected stage {}", solutions.size() + 1));
        Solution& solution = solutions.emplace_back();
        for (const std::string& word : std::span(words).subspan(1)) {
            Shot shot;
            double degrees = 0;
            // "360/90.50/75" gives x 360, aim 9050 and 75 percent. lround is needed because 0.29 *
            // 100 comes out just below 29 and would be cut to 28. A word that does not fit this
            // pattern is tried as a seed before it is refused.
            if (std::sscanf(word.c_str(), "%3d/%7lf/%3d", &shot.x, &degrees, &shot.percent) == 3)
                solution.shots.push_back(shot.turnedBy(std::lround(degrees * Shot::unitsPerDegree)));
            else if (std::sscanf(word.c_str(), "seed=%9u", &solution.heartSeed) != 1)
                fail(number, fmt::format("'{}' is not a shot", word));
        }
    });
    return solutions;
}

// The text can be read back by parseSolutions, which skips the opening comment. Two decimals hold
// an aim exactly, since its unit is a hundredth of a degree.
std::string formatSolutions(std::span<const Solution> solutions) {
    std::string text = "// Written by stage_builder. A shot is: the striker's x / the aim in degrees, "
                       "counter-clockwise from the right / percent of power.\n";
    for (int number = 1; const Solution& solution : solutions) {
        text += fmt::format("{}:", number++);
        for (const Shot& shot : solution.shots)
            text += fmt::format(" {}/{:.2f}/{}", shot.x, 1.0 * shot.aim / Shot::unitsPerDegree, shot.percent);
        // A seed of 0 is left out, and reading gives 0 again as the default.
        if (solution.heartSeed != 0)
            text += fmt::format(" seed={}", solution.heartSeed);
        text += '\n';
    }
    return text;
}

} // namespace stages
