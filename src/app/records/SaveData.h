#pragma once

#include "app/records/AppSlots.h"
#include "foundation/UVarEncrypt.h"

#include <json/forwards.h>

#include <cstdint>
#include <string>

class JsonValue;

/// One player's progress. Changes stay in memory until AppManager::saveSaveData. Times are milliseconds on
/// the manager's clock. Modes are 0 stages, 1 online and 2 classic; each has the one level 0.
class SaveData {
public:
    /// `stageCount` is the number of records of mode 0. It must outlive this record, which raises it on
    /// taking a text with more stages.
    explicit SaveData(int& stageCount) : m_stageCount(stageCount) {}

    std::int64_t getGold() const;
    void setGold(std::int64_t gold);
    /// The amount may be negative. The balance stops at the limits of its type and never wraps.
    void addGold(std::int64_t amount);

    int getWin() const;
    void setWin(int count);
    int getDraw() const;
    void setDraw(int count);
    int getLose() const;
    void setLose(int count);

    /// Grows with every save, and so tells which of two copies is the newer.
    std::int64_t getSaveIdx() const;
    void setSaveIdx(std::int64_t counter);
    void advanceSaveIdx();
    int getFileVersion() const;
    void setFileVersion(int version);
    std::string getSaveName() const;
    void setSaveName(const std::string& owner);
    /// The owner is checked against the current user at start-up.
    bool getSaveSvrNameOn() const;
    void setSaveSvrNameOn(bool check);
    bool getReviewClicked() const;
    void setReviewClicked(bool clicked);

    int getAttendanceCnt() const;
    void setAttendanceCnt(int count);
    /// Gold of a waiting notification gift. Only slot 0 is saved.
    int getNotiGiftCnt(int giftSlot) const;
    void setNotiGiftCnt(int giftSlot, int gold);
    /// Today's gift has been taken.
    bool getDayGetend() const;
    void setDayGetend(bool taken);
    std::int64_t getItemZeroTime() const;
    void setItemZeroTime(std::int64_t ms);
    std::int64_t getLoginTime() const;
    void setLoginTime(std::int64_t ms);
    std::int64_t getGiftElaspeTime() const;
    void setGiftElaspeTime(std::int64_t ms);
    std::int64_t getDayChangeTime() const;
    void setDayChangeTime(std::int64_t ms);

    /// For mode 0, the stage reached on the map.
    int getQuestIndex(int mode, int level) const;
    void setQuestIndex(int mode, int level, int value);

    int getSingleStageStarPoint(int mode, int level, int stage) const;
    void setSingleStageStarPoint(int mode, int level, int stage, int stars);
    std::int64_t getSingleStageScore(int mode, int level, int stage) const;
    void setSingleStageScore(int mode, int level, int stage, std::int64_t score);
    /// Despite the name, 1 is playable and 0 is locked.
    int getSingleStageLocked(int mode, int level, int stage) const;
    void setSingleStageLocked(int mode, int level, int stage, int playable);
    int getSingleStagePlayCnt(int mode, int level, int stage) const;
    void setSingleStagePlayCnt(int mode, int level, int stage, int count);
    int getSingleStageCleared(int mode, int level, int stage) const;
    void setSingleStageCleared(int mode, int level, int stage, int cleared);

    // Sums over the stage records; 0 for a mode or level that does not exist.
    std::int64_t getSingleStageScoreLevelTotalPoint(int mode, int level) const;
    int getSingleStageStarLevelTotalPoint(int mode, int level) const;
    int getSingleStageClearedLevelTotal(int mode, int level) const;
    std::int64_t getSingleStageScoreAllTotalPoint(int mode) const;
    int getSingleStageStarAllTotalPoint(int mode) const;
    int getSingleStageClearedAllTotal(int mode) const;

    int getAppDataInt(int main, int sub) const;
    void setAppDataInt(int main, int sub, int value);
    int getAppDataInt(AppSlot at) const { return getAppDataInt(at.main, at.sub); }
    void setAppDataInt(AppSlot at, int value) { setAppDataInt(at.main, at.sub, value); }
    /// Stops at the limits of an int.
    void addAppDataInt(AppSlot at, int amount);
    /// The same slots, holding hundredths.
    float getAppDataFloat(int main, int sub) const;
    void setAppDataFloat(int main, int sub, float value);

    /// Forgets everything, the save counter too, and gives a new player's gold, items and first stages.
    void resetForNewPlayer();

    /// Takes a progress text only when its save counter is greater than this record's; says whether it did.
    bool setData(const std::string& json);
    bool setfromJsonString(const std::string& json) { return setData(json); }
    std::string toJsonStr() const;
    /// The save counter of a progress text; 0 when the text is not one.
    static std::int64_t counterOf(const std::string& json);

private:
    int stageRecordCount(int mode, int level) const;
    template <class T>
    T levelTotal(T (SaveData::*field)(int, int, int) const, int mode, int level) const;

    void readScalars(const JsonValue& root);
    void readLists(const JsonValue& root);
    void readStageBlock(std::string_view hex);
    void writeScalars(Json::Value& root) const;
    void writeLists(Json::Value& root) const;
    std::string makeStageBlock() const;

    UVarEncrypt m_vars;
    int& m_stageCount;
};
