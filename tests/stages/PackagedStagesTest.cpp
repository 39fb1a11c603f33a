// The stages that ship, as the game finds them among its assets.
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "game/StageFile.h"
#include "stages/Curriculum.h"
#include "stages/Proof.h"
#include "stages/ShakyPlayer.h"
#include "stages/Soundness.h"
#include "stages/TextFiles.h"
#include "support/PlayHarness.h"

#include <gtest/gtest.h>

namespace {

using namespace stages;

// The solutions are checked in this many separate tests, which can run side by side.
constexpr int shardCount = 10;

// Reads from the source folder, not from the game's assets, so that the two can be compared.
std::string readSource(const char* name) {
    return readText(std::filesystem::path(CARROM_STAGES_DIR) / name);
}

class PackagedStages : public testing::Test {
protected:
    // Relies on the engine that the member game has started before this runs. A failed assertion
    // here keeps the test body from running, so the tests may use one index for both lists.
    void SetUp() override {
        const std::string file = Engine::get().files().read(stageFileName).value();
        ASSERT_EQ(countStages(file), stageCount);
        for (int index = 0; index < stageCount; ++index)
            ASSERT_TRUE(packaged.emplace_back().setDataByte(file, index));
        solutions = parseSolutions(readSource("solutions.txt"));
        ASSERT_EQ(solutions.size(), packaged.size());
    }

    PlayHarness game;
    std::vector<StageData> packaged;
    std::vector<Solution> solutions;
};

class Solutions : public PackagedStages, public testing::WithParamInterface<int> {};

TEST_P(Solutions, EarnThreeStarsAndForgiveTheHand) {
    // Shard 3 takes the indices 3, 13, 23 and so on, so each stage falls into exactly one shard.
    for (int index = GetParam(); index < stageCount; index += shardCount)
        EXPECT_EQ(findFlaw(packaged[index], solutions[index]), "") << "stage " << index + 1;
}

INSTANTIATE_TEST_SUITE_P(Shard, Solutions, testing::Range(0, shardCount));

TEST_F(PackagedStages, AreSoundAndNoneLooksLikeAnother) {
    for (int index = 0; index < stageCount; ++index) {
        EXPECT_EQ(findFault(packaged[index]), "") << "stage " << index + 1;
        // Looking only at earlier stages compares each pair once.
        for (int earlier = 0; earlier < index; ++earlier)
            ASSERT_FALSE(lookAlike(packaged[index], packaged[earlier]))
                << earlier + 1 << " and " << index + 1;
    }
}

TEST_F(PackagedStages, BeginWithTheLessonsAsTheirSourceNowStands) {
    const std::vector<StageData> lessons = parseLessons(readSource("lessons.txt"));
    ASSERT_GE(lessons.size(), 20u);
    // Encodes the lessons and as many packaged stages from the front, so that any difference in
    // the stored data shows.
    EXPECT_TRUE(encodeStageFile(lessons) == encodeStageFile(std::span(packaged).first(lessons.size())))
        << "lessons.txt has changed: run stage_builder";
}

TEST_F(PackagedStages, ANewcomerClearsTheFirst) {
    // A fixed seed makes the 100 plays the same on every run.
    Dice dice({1});
    EXPECT_GE(measureClearRate(packaged[0], 100, dice, {.aimDegrees = 1.2, .power = 0.25}), 0.75);
}

// The builder's report has the rate of each hundred. A sample tells only the ends apart.
TEST_F(PackagedStages, GrowHarderButStayWithinReach) {
    // The argument picks the hundred stages and also seeds the dice. Each stage is played once and
    // the rates are averaged, so the list must reach at least first + 100.
    const auto clearRateFrom = [this](int first) {
        Dice dice({first});
        double sum = 0;
        for (const StageData& stage : std::span(packaged).subspan(first, 100))
            sum += measureClearRate(stage, 1, dice);
        return sum / 100;
    };
    const double last = clearRateFrom(900);
    // If the last hundred is cleared at 0.40, the first must be above 0.65.
    EXPECT_GT(clearRateFrom(0), last + 0.25);
    EXPECT_GT(last, 0.25);
}

TEST_F(PackagedStages, ASolutionPlayedByTouchShowsThreeStars) {
    // Counted from 0, so this is the twelfth stage.
    constexpr int bankShotLesson = 11;
    game.startStage(bankShotLesson);
    for (const Shot& shot : solutions[bankShotLesson].shots) {
        game.placeStriker(shot.scenePlace());
        // Any point along the shot's direction gives the aim, so one step from the striker's place
        // will do.
        game.aimAt(shot.scenePlace() + board::toPixels(shot.direction()));
        game.fire(shot.power());
        // The next shot needs the men at rest and the striker back in hand.
        game.waitForTurn();
    }
    // Reads the stars from the saved record, so the whole way from touch to storage is covered.
    EXPECT_EQ(game.savedRecord().getSingleStageStarPoint(GAMEMODE_STAGE, 0, bankShotLesson), 3);
}

} // namespace
