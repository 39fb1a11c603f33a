/*
 * Tests the tools that make and check stages, from single rules up to a whole build. Hand-made
 * layouts go through the soundness rules and the likeness check, and a found solution is then
 * spoilt in several ways to see that the proof refuses it. The builder has to give identical
 * output however many threads it uses. The text readers have to name the line at fault.
 */
#include "stages/Builder.h"
#include "game/StageFile.h"
#include "stages/Proof.h"
#include "stages/Search.h"
#include "stages/Soundness.h"
#include "stages/TextFiles.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace {

using namespace stages;
using testing::HasSubstr;

StageData makeStage(std::vector<_StageCMData> whites, std::vector<_StageBlockData> blocks = {}) {
    StageData stage;
    stage.m_life = 5;
    stage.m_whiteList = std::move(whites);
    stage.m_blockList = std::move(blocks);
    stage.renumber();
    return stage;
}

TEST(Soundness, NamesEachKindOfFault) {
    // Each layout breaks one rule, and the fault found must mention it. Two men 29 apart overlap,
    // for instance.
    const std::pair<StageData, const char*> cases[] = {
        {makeStage({}), "white men"},
        {makeStage({{300, 300}, {329, 300}}), "overlaps"},
        {makeStage({{300, 300}}, {{BLOCK_BOX, 332, 300, 45}}), "overlaps"},
        {makeStage({{650, 650}}), "pocket"},
        {makeStage({{40, 300}}), "cushion"},
        {makeStage({{300, 300}}, {{BLOCK_CIRCLE, 200, 160}}), "baseline"},
        {makeStage({{380, 140}}), "starting place"},
        {makeStage({{300, 300, 1}, {400, 300, 3}}), "numbers"},
    };
    for (const auto& [stage, fault] : cases)
        EXPECT_THAT(findFault(stage), HasSubstr(fault));
    // The same box at the same distance was a fault when turned by 45, because its corner then
    // reaches the man.
    EXPECT_EQ(findFault(makeStage({{300, 300}}, {{BLOCK_BOX, 332, 300, 0}})), "");
}

TEST(Soundness, SeesThroughMirrorsNudgesAndOtherShapes) {
    const StageData stage = makeStage({{200, 300}, {400, 500}}, {{BLOCK_BOX, 100, 400}});
    // Mirroring takes x to 720 - x: 200 becomes 520, 400 becomes 320 and the block's 100 becomes
    // 620. The men are also listed in reverse, one is 5 off in y, and the block has another shape.
    EXPECT_TRUE(lookAlike(stage, makeStage({{320, 505}, {520, 300}}, {{BLOCK_TRIANGLE, 620, 400}})));
    // The men are mirrored but the block is not, so the layouts differ.
    EXPECT_FALSE(lookAlike(stage, makeStage({{320, 500}, {520, 300}}, {{BLOCK_BOX, 100, 400}})));
}

TEST(Proof, RefusesWhatAPlayerCouldNotRelyOn) {
    const GameHarness game;
    StageData stage = makeStage({{560, 400}});
    const Shot good = findSolution(stage, 500).value().at(0);
    const Shot miss{360, 9000, 3};
    ASSERT_EQ(findFlaw(stage, {{good}}), "");

    EXPECT_THAT(findFlaw(stage, {{miss}}), HasSubstr("three stars"));
    // The good shot still comes, but after two misses it is too late for three stars.
    EXPECT_THAT(findFlaw(stage, {{miss, miss, good}}), HasSubstr("three stars"));
    EXPECT_THAT(findFlaw(stage, {{{180, good.aim, good.percent}}}), HasSubstr("cannot be made"));
    // The first shot has already ended the stage.
    EXPECT_THAT(findFlaw(stage, {{good, good}}), HasSubstr("shot 2 cannot be made"));

    std::string flaw;
    // Starts from the good shot and moves its aim by 10 until a flaw appears. The first one must
    // be about steadiness, so the proof objects before the shot itself fails.
    for (Shot edgy = good; flaw.empty(); edgy.aim += 10)
        flaw = findFlaw(stage, {{edgy}});
    EXPECT_THAT(flaw, HasSubstr("steady"));

    // One life, so a heart-minus in the man's pocket loses the stage.
    stage.m_life = 1;
    stage.m_itemMinusRate = 100;
    int safeSeeds = 0;
    for (unsigned seed = 1; seed <= 20; ++seed)
        safeSeeds += findFlaw(stage, {{good}, seed}).empty();
    // Neither none nor all of the twenty seeds may pass, which shows that the proof plays with the
    // seed stored in the solution.
    EXPECT_GT(safeSeeds, 0);
    EXPECT_LT(safeSeeds, 20);
}

TEST(Builder, GivesTheSameStagesOnAnyNumberOfThreads) {
    const GameHarness game;
    const auto build = [](int seed, int threads) {
        std::vector<StageData> layouts;
        std::vector<Solution> solutions;
        for (const BuiltStage& built : buildStages({seed, {}, {}}, {26, 27, 28}, threads, [](int) {})) {
            layouts.push_back(built.stage);
            solutions.push_back(built.solution);
        }
        // What is written must read back unchanged.
        EXPECT_EQ(parseSolutions(formatSolutions(solutions)), solutions);
        return encodeStageFile(layouts).value() + formatSolutions(solutions);
    };
    EXPECT_TRUE(build(1, 1) == build(1, 3));
}

TEST(TextFiles, NameTheLineThatCannotBeRead) {
    const auto names = [](const char* line) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(line));
    };
    // Notes and blank lines count, so the number is that of the line in the file.
    EXPECT_THAT([] { parseLessons("// note\n. o .\n"); }, names("line 2"));
    EXPECT_THAT([] { parseLessons("= lives 3 plus 0 minus 0\n. o .\n. o\n"); }, names("line 3"));
    EXPECT_THAT([] { parseLessons("\n= lives 3 plus 0 minus 0\n. o .\n"); }, names("line 2"));
    EXPECT_THAT([] { emblemMotifs("= dot from 30\n. ? .\n"); }, names("line 1"));
    // Stage 3 follows stage 1, and a gap in the numbering is refused.
    EXPECT_THAT([] { parseSolutions("1: 360/90.00/40\n3: 360/90.00/40\n"); }, names("line 2"));
    EXPECT_THAT([] { parseSolutions("1: 360/90.00\n"); }, names("line 1"));
}

} // namespace
