/*
 * Checks how SaveData and SaveInfoData read and write their JSON text, along with the hex helpers
 * and the player record that are used beside them. The fixture ties one SaveData to a stage count
 * of its own, so a test can change the number of stages under the record and see a loaded block
 * change it in turn. Round trips go through two objects: the first reads a literal, the second
 * reads what the first wrote, and the getters are asked on the second. Other tests feed counters,
 * counts, blocks and numbers at or beyond their limits, and expect defaults, clamped values or an
 * unchanged record.
 */
#include "app/AppManager.h"
#include "app/JsonObject.h"
#include "foundation/Json.h"

#include <gmock/gmock.h>

#include <limits>

using testing::ElementsAre;
using testing::Optional;

namespace {

JsonValue parse(const std::string& text) {
    return JsonValue::parseObject(text).value();
}

class Progress : public testing::Test {
protected:
    std::string stageBlock() const { return parse(save.toJsonStr())["levelStageDataString"].asString(); }
    // Raises the counter by one on each call, since setData refuses a text whose m_saveIdx is not
    // greater than the current one. The assertion covers the text as a whole: a malformed block
    // inside it is skipped without making setData fail.
    void takeStageBlock(const std::string& hex) {
        ASSERT_TRUE(save.setData(
            toJsonText(makeObject({{"m_saveIdx", save.getSaveIdx() + 1}, {"levelStageDataString", hex}}))));
    }

    // Declared before save, which is built from it. The two stay linked: loading a block of three
    // stages sets this to 3, and changing it here changes how many stages are written.
    int stageCount = 2;
    SaveData save{stageCount};
};

// Stored files and cloud copies rely on every name here.
constexpr char storedProgress[] = R"({
    "m_savename": "Asha", "m_savenameon": true, "m_saveIdx": 41, "file_version": 1, "breviewclicked": true,
    "m_win": 7, "m_draw": 2, "m_lose": 5, "zerotime": 11, "daychtm": 1700006400000, "logtime": 1700000000000,
    "attcnt": 3, "notigold": 25, "dygetend": true, "gold": 5000000000, "gftelpsttm": 1234,
    "questidxcnt": 1, "questidxlist": [{"mode": 0, "level": 0, "value": 1}],
    "levelStageDataListCnt": 1,
    "levelStageDataList": [{"m": 2, "l": 0, "s": 0, "t": 1, "c": 6000000000, "k": 1, "p": 9, "d": 4}],
    "levelStageDataString": "000000020000001a01000003e80100020103ffffffff00ffff00",
    "appdatacnt": 1, "appdatalist": [{"m": 3, "s": 9, "v": -4}]
})";

// Every value checked on save has passed through the reader twice and the writer once, so a field
// that is read but not written would show up as a default. Both objects share stageCount.
TEST_F(Progress, ReadsTheStoredFormatAndSurvivesARoundTrip) {
    SaveData first(stageCount);
    ASSERT_TRUE(first.setData(storedProgress));
    ASSERT_TRUE(save.setData(first.toJsonStr()));

    EXPECT_EQ(save.getSaveName(), "Asha");
    EXPECT_TRUE(save.getSaveSvrNameOn() && save.getReviewClicked() && save.getDayGetend());
    // std::array deduces one element type from all its values, so getters of different integer
    // types cannot share an array.
    EXPECT_THAT((std::array{save.getWin(), save.getDraw(), save.getLose(), save.getFileVersion(),
                            save.getAttendanceCnt(), save.getNotiGiftCnt(0), save.getQuestIndex(0, 0),
                            save.getAppDataInt(3, 9)}),
                ElementsAre(7, 2, 5, 1, 3, 25, 1, -4));
    // The gold of 5000000000 does not fit in 32 bits, so this also shows that the value stays wide
    // on its way through the JSON.
    EXPECT_THAT((std::array{save.getSaveIdx(), save.getGold(), save.getItemZeroTime(),
                            save.getDayChangeTime(), save.getLoginTime(), save.getGiftElaspeTime()}),
                ElementsAre(41, 5000000000, 11, 1700006400000, 1700000000000, 1234));

    const auto record = [&](int mode, int stage) {
        return std::array<std::int64_t, 5>{
            save.getSingleStageStarPoint(mode, 0, stage), save.getSingleStageScore(mode, 0, stage),
            save.getSingleStageLocked(mode, 0, stage), save.getSingleStagePlayCnt(mode, 0, stage),
            save.getSingleStageCleared(mode, 0, stage)};
    };
    // Mode 0 comes from the hex block: a 4-byte stage count, a 4-byte total length, then 9 bytes
    // per stage for stars, score (4 bytes), locked, play count (2 bytes) and cleared. The length
    // 1a is 26 = 8 + 2 * 9, and 01 000003e8 01 0002 01 reads as 1, 1000, 1, 2, 1.
    EXPECT_THAT(record(0, 0), ElementsAre(1, 1000, 1, 2, 1));
    // The score is signed, so ffffffff is -1, while the play count is unsigned, so ffff is 65535.
    EXPECT_THAT(record(0, 1), ElementsAre(3, -1, 0, 65535, 0));
    // Mode 2 comes from levelStageDataList, where a score is a plain JSON number and may exceed
    // the four bytes it has in the block.
    EXPECT_THAT(record(2, 0), ElementsAre(1, 6000000000, 1, 9, 4));

    const JsonValue written = parse(save.toJsonStr());
    EXPECT_EQ(written.keys(), parse(storedProgress).keys());
    EXPECT_EQ(stageBlock(), parse(storedProgress)["levelStageDataString"].asString());
    // The written counts follow the record's own tables and not the lists that were read, each of
    // which held a single entry.
    EXPECT_EQ(written["questidxcnt"].asInt(), 3);
    EXPECT_EQ(written["levelStageDataListCnt"].asInt(), 2);
    EXPECT_EQ(written["appdatacnt"].asInt(), 37);
}

TEST_F(Progress, TakesOnlyATextWithAGreaterCounter) {
    save.setSaveIdx(7);
    save.setGold(1);
    // In turn: an equal counter, no counter, a counter that is a string, an array, cut-off JSON
    // and an empty text. Each must leave the gold at 1, so the refusal has to come before any
    // field is stored.
    for (const char* text : {R"({"m_saveIdx": 7, "gold": 2})", R"({"gold": 2})",
                             R"({"m_saveIdx": "8", "gold": 2})", "[8]", "{", ""}) {
        EXPECT_FALSE(save.setData(text)) << text;
        EXPECT_EQ(save.getGold(), 1) << text;
    }
    // Once the counter is accepted, a field of the wrong type falls back to its default instead of
    // failing the load, and 2.9 loses its fraction.
    EXPECT_TRUE(
        save.setData(R"({"m_saveIdx": 8, "gold": 2.9, "m_win": "x", "m_savename": [], "appdatalist": 3})"));
    EXPECT_EQ(save.getSaveIdx(), 8);
    EXPECT_EQ(save.getGold(), 2);
    EXPECT_EQ(save.getWin(), 0);
    EXPECT_EQ(save.getSaveName(), "local");
}

TEST_F(Progress, ListCountsRuleWithoutStallingOnHugeOnes) {
    save.setSingleStageLocked(0, 0, 0, 1);
    // The stated count decides how many entries are read, even when the list is shorter or longer.
    // Entries past the end of a list read as mode 0, level 0, stage 0 and value 0, so they
    // overwrite the 5 stored for mode 0 and the lock set above, but leave mode 1 alone. The
    // appdatacnt of 1 drops the second entry with its 9. The reader must not walk two billion
    // entries to get there.
    ASSERT_TRUE(save.setData(R"({"m_saveIdx": 1, "levelStageDataListCnt": 2000000000,
        "questidxcnt": 2000000000, "questidxlist": [{"mode": 0, "value": 5}, {"mode": 1, "value": 6}],
        "appdatacnt": 1, "appdatalist": [{"m": 0, "s": 2, "v": 8}, {"m": 0, "s": 3, "v": 9}]})"));
    EXPECT_EQ(save.getQuestIndex(0, 0), 0) << "the missing entries read as zeros, and come last";
    EXPECT_EQ(save.getQuestIndex(1, 0), 6);
    EXPECT_EQ(save.getSingleStageLocked(0, 0, 0), 0);
    EXPECT_EQ(save.getAppDataInt(slot::undoItems), 8);
    EXPECT_EQ(save.getAppDataInt(slot::longGuideItems), 0);
}

TEST_F(Progress, IgnoresAStageBlockThatDoesNotAddUp) {
    const std::string record = "03000003e801000201";
    // A valid block has a length of 8 + 9 * stages that also matches the bytes present. One stage
    // needs 17 bytes, not 0x12 = 18. Three stages need 0x23 = 35, but 18 are there. Minus one
    // stage gives 8 - 9 = -1, which is ffffffff again. 0x38e38e39 * 9 is 2 * 2^32 + 1, so in 32
    // bits the length would come out as 9. The last block ends before its length field.
    for (const std::string& block : {
             "0000000100000012" + record,   // The wrong length.
             "000000030000002300" + record, // Fewer bytes than announced.
             "ffffffffffffffff" + record,   // Minus one stage.
             "38e38e3900000009" + record,   // The length is right only if it wraps at 32 bits.
             std::string("00000001"),
         }) {
        takeStageBlock(block);
        EXPECT_EQ(stageCount, 2) << block;
        EXPECT_EQ(save.getSingleStageStarAllTotalPoint(0), 0) << block;
    }

    // The stage count grows from 2 to 3 with the block, and the totals are three times one record:
    // 3 stars, score 1000, cleared 1.
    takeStageBlock("0000000300000023" + record + record + record);
    EXPECT_EQ(stageCount, 3);
    EXPECT_EQ(save.getSingleStageStarAllTotalPoint(0), 9);
    EXPECT_EQ(save.getSingleStageScoreAllTotalPoint(0), 3000);
    EXPECT_EQ(save.getSingleStageClearedAllTotal(0), 3);
    // The block fills level 0 of mode 0, so another level and another mode still add up to zero.
    EXPECT_EQ(save.getSingleStageStarLevelTotalPoint(0, 1), 0);
    EXPECT_EQ(save.getSingleStageStarAllTotalPoint(3), 0);
}

TEST_F(Progress, WritesTheLowBitsOfAScoreAndAnEmptyBlockForNoStages) {
    stageCount = 1;
    // A score has four bytes in the block, so 2^32 + 5 is written as 00000005. The length is 0x11
    // = 17 for one stage, and with no stages just the 8-byte header remains.
    save.setSingleStageScore(0, 0, 0, (1LL << 32) + 5);
    EXPECT_EQ(stageBlock(), "0000000100000011000000000500000000");
    stageCount = 0;
    EXPECT_EQ(stageBlock(), "0000000000000008");
}

TEST_F(Progress, NumbersStopAtTheirLimits) {
    using Wide = std::numeric_limits<std::int64_t>;
    // Adding 500 to a value one below the maximum must stop at the maximum and not wrap to a
    // negative amount; the subtraction mirrors this at the minimum.
    save.setGold(Wide::max() - 1);
    save.addGold(500);
    EXPECT_EQ(save.getGold(), Wide::max());
    save.setGold(Wide::min() + 1);
    save.addGold(-500);
    EXPECT_EQ(save.getGold(), Wide::min());
    save.setSaveIdx(Wide::max());
    save.advanceSaveIdx();
    EXPECT_EQ(save.getSaveIdx(), Wide::max());

    // The float is kept as whole hundredths in the integer slot and is cut, not rounded: 1.259
    // becomes 125 and reads back as 1.25. A value too large for an int is held at the maximum,
    // where adding 1 changes nothing.
    save.setAppDataFloat(3, 0, 1.259f);
    EXPECT_EQ(save.getAppDataInt(3, 0), 125);
    EXPECT_FLOAT_EQ(save.getAppDataFloat(3, 0), 1.25f);
    save.setAppDataFloat(3, 0, 1e30f);
    save.addAppDataInt({3, 0}, 1);
    EXPECT_EQ(save.getAppDataInt(3, 0), std::numeric_limits<int>::max());
}

TEST(SaveInformation, ReadsTheStoredFormatAndSurvivesARoundTrip) {
    SaveInfoData first;
    ASSERT_TRUE(first.setData(
        R"({"appdatacnt": 2, "saveidcnt": 2, "saveidnamelist": [{"uid": 0}, {"uid": 1, "uname": "Asha"}],
        "appdatalist": [{"maincode": 0, "subcode": 0, "value": 2.0}, {"maincode": 3, "subcode": 27, "value": 1.5}]})"));
    SaveInfoData info;
    ASSERT_TRUE(info.setData(first.toJsonStr()));
    EXPECT_EQ(info.getUserCount(), 2);
    // User 0 was stored without a uname, and a missing name reads as "local".
    EXPECT_EQ(info.getUserName(0), "local");
    EXPECT_EQ(info.getUserName(1), "Asha");
    EXPECT_EQ(info.getAppDataInt(3, 27), 1.5f);
    EXPECT_EQ(parse(info.toJsonStr())["appdatacnt"].asInt(), 59);
    EXPECT_FALSE(info.setData("[]"));
}

TEST(SaveInformation, HugeCountsStallNeitherReadingNorWriting) {
    SaveInfoData info;
    ASSERT_TRUE(
        info.setData(R"({"saveidcnt": 2000000000, "appdatacnt": 1, "appdatalist": [{"value": 1e300}]})"));
    // The user count is held at 1000, so neither pass loops over the number found in the text. The
    // 1e300 beside it is beyond the range of a float and must not make the load fail either.
    EXPECT_EQ(parse(info.toJsonStr())["saveidcnt"].asInt(), 1000);
}

TEST(Hexadecimal, OneReaderIsLenientAndTheOtherStrict) {
    EXPECT_EQ(AppManager::hexStr2(std::vector<std::uint8_t>{0xab, 0x01}), "ab01");
    // The lenient reader drops an odd last digit. Its results for other characters match counting
    // them as minus one: "1z" gives 16 - 1 = 0x0f, and "z1" gives -16 + 1 = -15, which is f1 as a
    // byte.
    EXPECT_THAT(AppManager::decodeHexString("AB0a1"), ElementsAre(0xab, 0x0a));
    EXPECT_THAT(AppManager::decodeHexString("1zz1"), ElementsAre(0x0f, 0xf1));
    EXPECT_THAT(AppManager::datahex("AB0f"), Optional(ElementsAre(0xab, 0x0f)));
    EXPECT_THAT(AppManager::datahex(""), Optional(testing::IsEmpty()));
    // The strict reader returns no value for an odd length or a non-digit, which keeps bad input
    // apart from an empty text, which gives an empty list.
    EXPECT_EQ(AppManager::datahex("0a1"), std::nullopt);
    EXPECT_EQ(AppManager::datahex("0g"), std::nullopt);
}

TEST(PlayerRecord, ShortNamesCountBytesAndKeepCharactersWhole) {
    // The limit counts UTF-8 bytes. A longer name keeps limit - 3 bytes and gains three dots, so
    // 13 bytes at a limit of 12 keep 9. At a limit of 3 nothing would remain, and the three bytes
    // are kept in front of the dots. A character that would be split is left out whole: "a가나"
    // takes 1 + 3 + 3 = 7 bytes and the next would reach 10. One emoji has 4 bytes, so at a limit
    // of 3 just the dots are left.
    const struct {
        const char* name;
        int limit;
        const char* shortened;
    } cases[] = {
        {"123456789012", 12, "123456789012"},
        {"1234567890123", 12, "123456789..."},
        {"1234", 3, "123..."},
        {"12345", 4, "1..."},
        {"a가나다라마", 12, "a가나..."},
        {"😀😀", 3, "..."},
    };
    PlayerDataInfo player;
    for (const auto& [name, limit, shortened] : cases) {
        player.m_name = name;
        EXPECT_EQ(player.getShortName(limit), shortened);
    }
}

TEST(PlayerRecord, CopiesAndEmpties) {
    PlayerDataInfo player;
    player.m_parid = "p1";
    player.m_lose = 4;
    // Copying a record onto itself must leave it intact; the copy taken next would show any loss.
    player.setUserInfo(&player);
    PlayerDataInfo copy;
    copy.setUserInfo(&player);
    player.init();
    EXPECT_EQ(std::pair(copy.m_parid, copy.m_lose), std::pair(std::string("p1"), 4));
    EXPECT_EQ(std::pair(player.m_parid, player.m_lose), std::pair(std::string(), 0));
}

} // namespace
