/*
 * Builds an SVG as one string, with each stage in a cell of a grid ten wide. drawContactSheet()
 * moves a group to each cell and drawStage() fills it in the board's own units, so a single scale
 * on the outer group sizes everything. Shapes are painted in the order they are appended, so later
 * ones cover earlier ones.
 */
#include "stages/ContactSheet.h"

#include <fmt/core.h>

namespace stages {

namespace {

// Cells are in board units before scaling: ten of 730 at 0.27 make a sheet 1971 wide.
constexpr int columns = 10;
constexpr int cellWidth = 730;
constexpr int cellHeight = 790;
constexpr double sheetScale = 0.27;

/// The sheet's y runs down.
std::string drawCircle(float x, float y, float radius, const char* fill) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" stroke="#321" stroke-width="2"/>)", x,
                       board::frame.height - y, radius, fill);
}

std::string drawText(float x, float y, int size, const char* fill, const std::string& text) {
    // SVG puts a text's baseline at y, so it is lowered by about a third of its size to look
    // centred: 7.7 for size 22. The root's text-anchor centres it sideways.
    return fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="{}">{}</text>)", x,
                       board::frame.height - y + 0.35f * static_cast<float>(size), size, fill, text);
}

std::string drawBlock(const _StageBlockData& block) {
    // Circles leave here, so the table of corners below needs only the other types, in the order
    // of their values.
    if (block.type == BLOCK_CIRCLE)
        return drawCircle(block.x, block.y, board::blockSize / 2, "#f3485c");
    /// By BlockType.
    constexpr const char* corners[] = {"-13,-13 13,-13 13,13 -13,13", "0,-19 16,9 -16,9",
                                       "0,-19 18,-6 11,15 -11,15 -18,-6"};
    // An unbreakable block is blue and bare; another polygon is green and shows its hp.
    const bool solid = block.hp == _StageBlockData::unbreakable;
    // The rotation applies before the move, so the block turns about its own centre.
    return fmt::format(R"svg(<polygon points="{}" fill="{}" transform="translate({} {}) rotate({})"/>)svg",
                       corners[block.type], solid ? "#2456a8" : "#1f8f4a", block.x,
                       board::frame.height - block.y, block.rotation) +
           (solid ? "" : drawText(block.x, block.y, 22, "white", std::to_string(block.hp)));
}

std::string drawStage(const BuiltStage& built) {
    const StageData& stage = built.stage;
    std::string svg = R"(<rect x="29" y="29" width="662" height="662" fill="#dcb478"/>)"
                      R"(<path d="M163 584H557" stroke="#a9824c" stroke-width="8"/>)";
    // Only the pockets need board::bottom taken off; blocks and men are drawn at their y as it
    // stands.
    for (const Vec2 pocket : board::pockets)
        svg += drawCircle(pocket.x, pocket.y - board::bottom, 21, "#321");
    for (const _StageBlockData& block : stage.m_blockList)
        svg += drawBlock(block);
    for (const _StageCMData& man : stage.m_blackList)
        svg += drawCircle(man.x, man.y, board::manRadius, "#222");
    for (const _StageCMData& man : stage.m_whiteList) {
        svg += drawCircle(man.x, man.y, board::manRadius, "white");
        if (man.number != 0)
            svg += drawText(man.x, man.y, 28, "#c00", std::to_string(man.number));
    }
    // The negative y puts the caption below the board. A clear rate of 0.85 reads "85%".
    return svg + drawText(board::centre.x, -10, 42, "white",
                          fmt::format("{} {} ♥{}{}{} {:.0f}%", built.number, built.motif, stage.m_life,
                                      stage.m_itemPlusRate > 0 ? "+" : "",
                                      stage.m_itemMinusRate > 0 ? "−" : "", 100 * built.clearRate));
}

} // namespace

std::string drawContactSheet(std::span<const BuiltStage> stages) {
    // Rounds up: 11 stages take 2 rows, and none take 0.
    const std::size_t rows = (stages.size() + columns - 1) / columns;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" font-family="sans-serif" )"
        R"svg(font-weight="bold" text-anchor="middle"><rect width="100%" height="100%" fill="#123"/>)svg"
        R"svg(<g transform="scale({})">)svg",
        columns * cellWidth * sheetScale, static_cast<double>(rows) * cellHeight * sheetScale, sheetScale);
    // The stage at index 12 goes to column 2 and row 1, so to 1460, 790.
    for (std::size_t i = 0; i < stages.size(); ++i)
        svg += fmt::format("\n<g transform=\"translate({} {})\">{}</g>", i % columns * cellWidth,
                           i / columns * cellHeight, drawStage(stages[i]));
    return svg + "\n</g></svg>\n";
}

} // namespace stages
