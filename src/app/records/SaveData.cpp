/*
 * Keeps one player's progress as entries of a single store, m_vars, under fixed keys for plain
 * values and formatted keys for values that belong to a mode, level, stage or slot. The accessors
 * are thin layers over that store, and the adders, totals and reset are built on the accessors, so
 * no value is cached beside it. The number of stage records is kept elsewhere, behind the
 * reference m_stageCount, and the totals read it from there.
 */
#include "app/records/SaveData.h"

#include "app/Saturating.h"
#include "app/records/SaveFormat.h"

#include <fmt/core.h>

using namespace saveformat;

namespace {

namespace key {
// A getter and its setter must share both the key and the integer width. The JSON text uses member
// names of its own, so these strings are not its format.
constexpr char gold[] = "SVDT_GLD";
constexpr char win[] = "SVDT_WIN";
constexpr char draw[] = "SVDT_DRAW";
constexpr char lose[] = "SVDT_LOSE";
constexpr char saveCounter[] = "SVDT_SVIDX";
constexpr char fileVersion[] = "SVDT_FLVRSN";
constexpr char owner[] = "SVDT_SVNAME";
constexpr char checkOwner[] = "SVDT_SVNAMEON";
constexpr char reviewClicked[] = "SVDT_RVWCLKD";
constexpr char attendance[] = "SVDT_HNTCNT";
constexpr char dayGiftTaken[] = "SVDT_DYGFTGTED";
constexpr char itemZeroTime[] = "SVDT_ITMZROTM";
constexpr char loginTime[] = "SVDT_LGNTM";
constexpr char giftTime[] = "SVDT_GFTELSPTTM";
constexpr char dayChangeTime[] = "SVDT_ITMDYCHGTM";

// These five are only prefixes; ofStage completes them with the mode, level and stage.
constexpr char stars[] = "SVDT_SSSP";
constexpr char score[] = "SVDT_SSSCR";
constexpr char playable[] = "SVDT_SSLOCK";
constexpr char plays[] = "SVDT_SSPLCNT";
constexpr char cleared[] = "SVDT_SSCLRED";

// The stars of mode 0, level 0, stage 12 are under "SVDT_SSSPM0L0S12". The letters between the
// numbers keep apart indices whose digits would otherwise run together, such as 1, 11 and 11, 1.
std::string ofStage(std::string_view field, int mode, int level, int stage) {
    return fmt::format("{}M{}L{}S{}", field, mode, level, stage);
}

std::string questIndex(int mode, int level) {
    return fmt::format("SVDT_QSTIDXMD{}LV{}", mode, level);
}

std::string notiGift(int giftSlot) {
    return fmt::format("SVDT_NTIGFT{}K", giftSlot);
}

// Main 2, sub 3 becomes "SVDT_MAINCD2SUBCD3". Both the int and the float accessors reach their
// entry through this key.
std::string appData(int main, int sub) {
    return fmt::format("SVDT_MAINCD{}SUBCD{}", main, sub);
}

} // namespace key

constexpr std::int64_t startingGold = 300;
constexpr int startingItems = 3;

} // namespace

std::int64_t SaveData::getGold() const {
    return m_vars.GetVarInt64(key::gold);
}

void SaveData::setGold(std::int64_t gold) {
    m_vars.SetVarInt64(key::gold, gold);
}

// The balance may go below zero: 50 with an amount of -80 gives -30. A caller that spends gold has
// to compare the price with getGold first.
void SaveData::addGold(std::int64_t amount) {
    setGold(saturatingAdd(getGold(), amount));
}

int SaveData::getWin() const {
    return m_vars.GetVarInt32(key::win);
}

void SaveData::setWin(int count) {
    m_vars.SetVarInt32(key::win, count);
}

int SaveData::getDraw() const {
    return m_vars.GetVarInt32(key::draw);
}

void SaveData::setDraw(int count) {
    m_vars.SetVarInt32(key::draw, count);
}

int SaveData::getLose() const {
    return m_vars.GetVarInt32(key::lose);
}

void SaveData::setLose(int count) {
    m_vars.SetVarInt32(key::lose, count);
}

std::int64_t SaveData::getSaveIdx() const {
    return m_vars.GetVarInt64(key::saveCounter);
}

void SaveData::setSaveIdx(std::int64_t counter) {
    m_vars.SetVarInt64(key::saveCounter, counter);
}

// Has to run before the text of a new save is made. setData takes only a strictly greater counter,
// so a text with an unchanged one would be refused by a record of the same save. At the type's
// maximum the counter stays where it is.
void SaveData::advanceSaveIdx() {
    setSaveIdx(saturatingAdd(getSaveIdx(), 1));
}

int SaveData::getFileVersion() const {
    return m_vars.GetVarInt32(key::fileVersion);
}

void SaveData::setFileVersion(int version) {
    m_vars.SetVarInt32(key::fileVersion, version);
}

// A record that has no owner yet answers with defaultUserName, the same fallback that readScalars
// uses for a text without an owner.
std::string SaveData::getSaveName() const {
    return m_vars.GetVarString(key::owner, defaultUserName);
}

void SaveData::setSaveName(const std::string& owner) {
    m_vars.SetVarString(key::owner, owner);
}

// Flags are kept as the integers 0 and 1, and only exactly 1 reads as true. The other flags of
// this record follow the same rule.
bool SaveData::getSaveSvrNameOn() const {
    return m_vars.GetVarInt32(key::checkOwner) == 1;
}

void SaveData::setSaveSvrNameOn(bool check) {
    m_vars.SetVarInt32(key::checkOwner, check);
}

bool SaveData::getReviewClicked() const {
    return m_vars.GetVarInt32(key::reviewClicked) == 1;
}

void SaveData::setReviewClicked(bool clicked) {
    m_vars.SetVarInt32(key::reviewClicked, clicked);
}

int SaveData::getAttendanceCnt() const {
    return m_vars.GetVarInt32(key::attendance);
}

void SaveData::setAttendanceCnt(int count) {
    m_vars.SetVarInt32(key::attendance, count);
}

bool SaveData::getDayGetend() const {
    return m_vars.GetVarInt32(key::dayGiftTaken) == 1;
}

void SaveData::setDayGetend(bool taken) {
    m_vars.SetVarInt32(key::dayGiftTaken, taken);
}

std::int64_t SaveData::getItemZeroTime() const {
    return m_vars.GetVarInt64(key::itemZeroTime);
}

void SaveData::setItemZeroTime(std::int64_t ms) {
    m_vars.SetVarInt64(key::itemZeroTime, ms);
}

std::int64_t SaveData::getLoginTime() const {
    return m_vars.GetVarInt64(key::loginTime);
}

void SaveData::setLoginTime(std::int64_t ms) {
    m_vars.SetVarInt64(key::loginTime, ms);
}

std::int64_t SaveData::getGiftElaspeTime() const {
    return m_vars.GetVarInt64(key::giftTime);
}

void SaveData::setGiftElaspeTime(std::int64_t ms) {
    m_vars.SetVarInt64(key::giftTime, ms);
}

std::int64_t SaveData::getDayChangeTime() const {
    return m_vars.GetVarInt64(key::dayChangeTime);
}

void SaveData::setDayChangeTime(std::int64_t ms) {
    m_vars.SetVarInt64(key::dayChangeTime, ms);
}

int SaveData::getNotiGiftCnt(int giftSlot) const {
    return m_vars.GetVarInt32(key::notiGift(giftSlot));
}

void SaveData::setNotiGiftCnt(int giftSlot, int gold) {
    m_vars.SetVarInt32(key::notiGift(giftSlot), gold);
}

int SaveData::getQuestIndex(int mode, int level) const {
    return m_vars.GetVarInt32(key::questIndex(mode, level));
}

void SaveData::setQuestIndex(int mode, int level, int value) {
    m_vars.SetVarInt32(key::questIndex(mode, level), value);
}

int SaveData::getSingleStageStarPoint(int mode, int level, int stage) const {
    return m_vars.GetVarInt32(key::ofStage(key::stars, mode, level, stage));
}

void SaveData::setSingleStageStarPoint(int mode, int level, int stage, int stars) {
    m_vars.SetVarInt32(key::ofStage(key::stars, mode, level, stage), stars);
}

std::int64_t SaveData::getSingleStageScore(int mode, int level, int stage) const {
    return m_vars.GetVarInt64(key::ofStage(key::score, mode, level, stage));
}

void SaveData::setSingleStageScore(int mode, int level, int stage, std::int64_t score) {
    m_vars.SetVarInt64(key::ofStage(key::score, mode, level, stage), score);
}

int SaveData::getSingleStageLocked(int mode, int level, int stage) const {
    return m_vars.GetVarInt32(key::ofStage(key::playable, mode, level, stage));
}

void SaveData::setSingleStageLocked(int mode, int level, int stage, int playable) {
    m_vars.SetVarInt32(key::ofStage(key::playable, mode, level, stage), playable);
}

int SaveData::getSingleStagePlayCnt(int mode, int level, int stage) const {
    return m_vars.GetVarInt32(key::ofStage(key::plays, mode, level, stage));
}

void SaveData::setSingleStagePlayCnt(int mode, int level, int stage, int count) {
    m_vars.SetVarInt32(key::ofStage(key::plays, mode, level, stage), count);
}

int SaveData::getSingleStageCleared(int mode, int level, int stage) const {
    return m_vars.GetVarInt32(key::ofStage(key::cleared, mode, level, stage));
}

void SaveData::setSingleStageCleared(int mode, int level, int stage, int cleared) {
    m_vars.SetVarInt32(key::ofStage(key::cleared, mode, level, stage), cleared);
}

// Bounds the totals: mode 0 has m_stageCount records, modes 1 and 2 have one each, and anything
// else has none, so its sum is 0 without a read. The plain accessors do not consult this and form
// a key from whatever indices they get.
int SaveData::stageRecordCount(int mode, int level) const {
    if (mode < 0 || mode >= modeCount || level != onlyLevel)
        return 0;
    return mode == stageMode ? m_stageCount : 1;
}

// The member pointer chooses the field to add up, and its return type becomes the type of the sum:
// 64 bits for scores, int for stars and cleared marks. The sum stops at that type's limit instead
// of wrapping. For mode 1 only stage 0 is read.
template <class T>
T SaveData::levelTotal(T (SaveData::*field)(int, int, int) const, int mode, int level) const {
    T total = 0;
    for (int stage = 0; stage < stageRecordCount(mode, level); ++stage)
        total = saturatingAdd(total, (this->*field)(mode, level, stage));
    return total;
}

std::int64_t SaveData::getSingleStageScoreLevelTotalPoint(int mode, int level) const {
    return levelTotal(&SaveData::getSingleStageScore, mode, level);
}

int SaveData::getSingleStageStarLevelTotalPoint(int mode, int level) const {
    return levelTotal(&SaveData::getSingleStageStarPoint, mode, level);
}

int SaveData::getSingleStageClearedLevelTotal(int mode, int level) const {
    return levelTotal(&SaveData::getSingleStageCleared, mode, level);
}

// A mode has just the one level, so its overall total is that level's total. With a second level,
// this and the two methods below would have to add up the levels.
std::int64_t SaveData::getSingleStageScoreAllTotalPoint(int mode) const {
    return getSingleStageScoreLevelTotalPoint(mode, onlyLevel);
}

int SaveData::getSingleStageStarAllTotalPoint(int mode) const {
    return getSingleStageStarLevelTotalPoint(mode, onlyLevel);
}

int SaveData::getSingleStageClearedAllTotal(int mode) const {
    return getSingleStageClearedLevelTotal(mode, onlyLevel);
}

int SaveData::getAppDataInt(int main, int sub) const {
    return m_vars.GetVarInt32(key::appData(main, sub));
}

void SaveData::setAppDataInt(int main, int sub, int value) {
    m_vars.SetVarInt32(key::appData(main, sub), value);
}

void SaveData::addAppDataInt(AppSlot at, int amount) {
    setAppDataInt(at, saturatingAdd(getAppDataInt(at), amount));
}

// Shares its entry with the int accessors, without a mark of which kind was written: 1.5 stored
// here reads as 150 through getAppDataInt. A slot therefore has to be used through one pair
// throughout.
float SaveData::getAppDataFloat(int main, int sub) const {
    return fromHundredths(getAppDataInt(main, sub));
}

void SaveData::setAppDataFloat(int main, int sub, float value) {
    setAppDataInt(main, sub, toHundredths(value));
}

// The store is emptied first, since doing it later would wipe the grants. m_stageCount lies
// outside the store and keeps its value. With the old save counter gone, setData can afterwards
// take a text that the former record would have refused as older.
void SaveData::resetForNewPlayer() {
    m_vars = {};
    setGold(startingGold);
    setAppDataInt(slot::undoItems, startingItems);
    setAppDataInt(slot::longGuideItems, startingItems);
    setAppDataInt(slot::undoEnabled, 1);
    setAppDataInt(slot::longGuideEnabled, 1);
    // Opens stage 0 of each mode; here 1 means playable.
    for (int mode = 0; mode < modeCount; ++mode)
        setSingleStageLocked(mode, onlyLevel, 0, 1);
}
