/*
 * Checks that a stage file is decoded and encoded without losing a byte, that damaged files are
 * refused, and which stage is used past the end. Two hand-written stages are joined behind a
 * header into one file, which the first two tests share.
 */
#include "game/StageFile.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// The s suffix applies to the joined literal and keeps its zero bytes; a plain C string would end
// at the first one.
const std::string plainStage = "\0\0\0\0\0\0\0\0"
                               "\x01\0\0"
                               "\x01\0\x64\0\x64\0\0"
                               "\0"
                               "\0"s;
const std::string fullStage = "\0\0\0\0\0\0\0\0"
                              "\x05\x1e\xc8"
                              "\x02\x01\x68\x02\x4e\x02\0\0\x82\0\xc8\x01\0"
                              "\x01\x01\x2c\x01\x90\0\0"
                              "\x01\x02\x01\xa4\x01\xcc\x01\x0e\x03\0\0\0"s;
const std::string file =
    "\0\0\0\x02"s + std::string(16, '\0') + "\0\0\0\0\0\0\0\x14"s + plainStage + fullStage;

TEST(StageFile, IsReadAndWrittenByteForByte) {
    StageData stages[2];
    ASSERT_TRUE(stages[0].setDataByte(file, 0));
    ASSERT_TRUE(stages[1].setDataByte(file, 1));

    const StageData& stage = stages[1];
    EXPECT_EQ(std::tuple(stage.m_life, stage.m_itemPlusRate, stage.m_itemMinusRate), std::tuple(5, 30, 200));
    ASSERT_EQ(std::tuple(stage.m_whiteCnt, stage.m_blackCnt, stage.m_blockCnt), std::tuple(2, 1, 1));
    // The ids run on across the colours: the white men get 0 and 1, the black one 2.
    const auto man = [](const _StageCMData& m) { return std::tuple(m.x, m.y, m.number, m.id); };
    EXPECT_EQ(man(stage.m_whiteList[0]), std::tuple(360, 590, 2, 0));
    EXPECT_EQ(man(stage.m_whiteList[1]), std::tuple(130, 200, 1, 1));
    EXPECT_EQ(man(stage.m_blackList[0]), std::tuple(300, 400, 0, 2));
    const _StageBlockData& block = stage.m_blockList[0];
    EXPECT_EQ(std::tuple(block.type, block.x, block.y, block.rotation, block.hp),
              std::tuple(BLOCK_PENTAGON, 420, 460, 270, 3));

    EXPECT_EQ(encodeStageFile(stages), file);
    // One more than a byte can hold, so encoding must fail rather than wrap round to 0.
    stages[1].m_life = 256;
    EXPECT_FALSE(encodeStageFile(stages));
}

TEST(StageFile, DamageIsLoggedAndChangesNothing) {
    std::vector<std::string> damaged;
    // Every shorter length is tried, down to an empty file.
    for (std::size_t length = 0; length < file.size(); ++length)
        damaged.push_back(file.substr(0, length));
    const std::size_t whiteCount = file.size() - fullStage.size() + 11;
    // The count too large and too small, the offset, and too many white men.
    for (const auto& [at, byte] :
         {std::pair<std::size_t, char>{0, '\xff'}, {3, 1}, {24, '\xff'}, {whiteCount, 90}})
        damaged.emplace_back(file)[at] = byte;
    damaged.emplace_back(file).replace(whiteCount, 3, 3, '\0'); // An empty board.

    int errors = 0;
    const LogSink previous = setLogSink([&](LogLevel, std::string_view) { ++errors; });
    StageData stage;
    // Loads a good stage first, with one life; a failed read must leave that value alone.
    stage.setDataByte(file, 0);
    for (const std::string& bytes : damaged) {
        EXPECT_FALSE(stage.setDataByte(bytes, 1)) << bytes.size();
        EXPECT_EQ(stage.m_life, 1);
    }
    // The sink refers to a local counter, so it must be taken out before the test returns.
    setLogSink(previous);
    EXPECT_EQ(errors, std::ssize(damaged));
}

TEST(StageFile, StagesPastTheEndRepeatTheSecondFiveHundred) {
    // Stage numbers start at 1 and indices at 0. Past 1200 the index is 500 + (number - 1201) %
    // 500, so 1700 gives 999 and 1701 starts again at 500.
    for (const auto& [stageNo, index] :
         {std::pair{1, 0}, {1200, 1199}, {1201, 500}, {1700, 999}, {1701, 500}})
        EXPECT_EQ(stageIndexInFile(stageNo, 1200), index);
}

} // namespace
