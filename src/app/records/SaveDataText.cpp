// The progress record as JSON, which is what its file and its cloud copy hold.
#include "app/records/SaveData.h"

#include "app/AppManager.h"
#include "app/records/SaveFormat.h"
#include "foundation/Bytes.h"

using namespace saveformat;

namespace {

// Ties a JSON member to its getter and setter. The reading and the writing loops run over the same
// tables, so one new row covers both directions and the names cannot drift apart.
template <class T>
struct Scalar {
    const char* name;
    T (SaveData::*get)() const;
    void (SaveData::*set)(T);
};

// Named apart from the tables because setData and counterOf look at the counter before, or
// without, reading the rest.
constexpr char counterName[] = "m_saveIdx";
constexpr char ownerName[] = "m_savename";
constexpr char notiGoldName[] = "notigold";
constexpr char stageBlockName[] = "levelStageDataString";

constexpr Scalar<bool> flags[] = {
    {"m_savenameon", &SaveData::getSaveSvrNameOn, &SaveData::setSaveSvrNameOn},
    {"breviewclicked", &SaveData::getReviewClicked, &SaveData::setReviewClicked},
    {"dygetend", &SaveData::getDayGetend, &SaveData::setDayGetend},
};

constexpr Scalar<int> counts[] = {
    {"file_version", &SaveData::getFileVersion, &SaveData::setFileVersion},
    {"m_win", &SaveData::getWin, &SaveData::setWin},
    {"m_draw", &SaveData::getDraw, &SaveData::setDraw},
    {"m_lose", &SaveData::getLose, &SaveData::setLose},
    {"attcnt", &SaveData::getAttendanceCnt, &SaveData::setAttendanceCnt},
};

// Times in milliseconds need 64 bits: an int would run out after about 24.8 days.
constexpr Scalar<std::int64_t> wideNumbers[] = {
    {counterName, &SaveData::getSaveIdx, &SaveData::setSaveIdx},
    {"gold", &SaveData::getGold, &SaveData::setGold},
    {"zerotime", &SaveData::getItemZeroTime, &SaveData::setItemZeroTime},
    {"daychtm", &SaveData::getDayChangeTime, &SaveData::setDayChangeTime},
    {"logtime", &SaveData::getLoginTime, &SaveData::setLoginTime},
    {"gftelpsttm", &SaveData::getGiftElaspeTime, &SaveData::setGiftElaspeTime},
};

constexpr CountedList questList{"questidxcnt", "questidxlist"};
constexpr CountedList stageList{"levelStageDataListCnt", "levelStageDataList"};
// The sub codes that are written for main codes 0 to 3, 37 slots in all. A slot beyond its count
// works in memory but is not written to the text, so a new constant in AppSlots.h must fit here:
// gaugePoints, at 2, 3, needs the third number to be at least 4.
constexpr int subCodeCounts[] = {11, 2, 14, 10};

// The records of the stage mode are too many for a list, and travel as one block of big-endian numbers:
// the count and the block's length, then a record for each stage.
struct Field {
    // Counted from the base passed to read or write: the start of the block for header fields, the
    // start of a stage's record for the others.
    int offset;
    int width;

    int read(const std::uint8_t* base) const { return bytesToInt(base + offset, width); }
    void write(std::uint8_t* base, std::int64_t value) const {
        intToByte(static_cast<int>(value), base + offset, width);
    }
};

constexpr std::int64_t headerSize = 8;
constexpr Field countField{0, 4};
constexpr Field lengthField{4, 4};

// The sum of the widths below, 1 + 4 + 1 + 2 + 1, with the fields back to back. Widening one moves
// the offsets after it and changes this size, and blocks already written would no longer be
// understood.
constexpr std::int64_t recordSize = 9;
constexpr Field starsField{0, 1};
constexpr Field scoreField{1, 4};
constexpr Field playableField{5, 1};
constexpr Field playsField{6, 2};
constexpr Field clearedField{8, 1};

// Stage 2 starts at 8 + 9 * 2 = 26. Given the number of stages instead, the result is the length
// of the whole block. The 64-bit constants keep a huge count from a damaged block from
// overflowing: 2147483647 gives 19327352831.
constexpr std::int64_t recordOffset(int stage) {
    return headerSize + recordSize * stage;
}

} // namespace

std::int64_t SaveData::counterOf(const std::string& json) {
    return JsonValue::parseOrEmpty(json)[counterName].asInt64();
}

// The counter is compared before anything is stored, because readScalars replaces this record's
// own. A refused text changes nothing. A record at 7 refuses a text at 7 and takes one at 8.
bool SaveData::setData(const std::string& json) {
    const auto root = JsonValue::parseObject(json);
    if (!root || (*root)[counterName].asInt64() <= getSaveIdx())
        return false;
    readScalars(*root);
    readLists(*root);
    // Read after the lists, so for mode 0 the block has the last word over entries in the stage
    // list.
    readStageBlock((*root)[stageBlockName].asString());
    return true;
}

// The owner and the gift gold are handled apart from the tables: one needs a default, the other's
// accessors take a slot number.
void SaveData::readScalars(const JsonValue& root) {
    setSaveName(root[ownerName].asString(defaultUserName));
    setNotiGiftCnt(0, root[notiGoldName].asInt());
    for (const auto& flag : flags)
        (this->*flag.set)(root[flag.name].asBool());
    for (const auto& count : counts)
        (this->*count.set)(root[count.name].asInt());
    for (const auto& number : wideNumbers)
        (this->*number.set)(root[number.name].asInt64());
}

// Each entry carries its own indices, so order matters only for duplicates, where the last one
// wins.
void SaveData::readLists(const JsonValue& root) {
    for (const JsonValue& entry : questList.read(root))
        setQuestIndex(entry["mode"].asInt(), entry["level"].asInt(), entry["value"].asInt());

    for (const JsonValue& entry : stageList.read(root)) {
        const int mode = entry["m"].asInt();
        const int level = entry["l"].asInt();
        const int stage = entry["s"].asInt();
        setSingleStageStarPoint(mode, level, stage, entry["t"].asInt());
        setSingleStageScore(mode, level, stage, entry["c"].asInt64());
        setSingleStageLocked(mode, level, stage, entry["k"].asInt());
        setSingleStagePlayCnt(mode, level, stage, entry["p"].asInt());
        setSingleStageCleared(mode, level, stage, entry["d"].asInt());
    }

    for (const JsonValue& entry : appDataList.read(root))
        setAppDataInt(entry["m"].asInt(), entry["s"].asInt(), entry["v"].asInt());
}

void SaveData::readStageBlock(std::string_view hex) {
    const std::vector<std::uint8_t> block = AppManager::decodeHexString(hex);
    // The count and length fields are read from the first 8 bytes, so these must exist.
    if (std::ssize(block) < headerSize)
        return;
    const int count = countField.read(block.data());
    const std::int64_t length = recordOffset(count);
    // Three stages require a stored length of exactly 35 and at least 35 bytes. All of this is
    // settled before the first write, so a block that fails leaves the stage records as they were.
    if (count <= 0 || lengthField.read(block.data()) != length || std::ssize(block) < length)
        return;

    // The count only grows. With 60 stages known, a block of 40 leaves it at 60, and stages 40 to
    // 59 keep their values.
    m_stageCount = std::max(m_stageCount, count);
    for (int stage = 0; stage < count; ++stage) {
        const std::uint8_t* record = block.data() + recordOffset(stage);
        setSingleStageStarPoint(stageMode, onlyLevel, stage, starsField.read(record));
        setSingleStageScore(stageMode, onlyLevel, stage, scoreField.read(record));
        setSingleStageLocked(stageMode, onlyLevel, stage, playableField.read(record));
        setSingleStagePlayCnt(stageMode, onlyLevel, stage, playsField.read(record));
        setSingleStageCleared(stageMode, onlyLevel, stage, clearedField.read(record));
    }
}

std::string SaveData::toJsonStr() const {
    Json::Value root;
    writeScalars(root);
    writeLists(root);
    root[stageBlockName] = makeStageBlock();
    return root.toStyledString();
}

void SaveData::writeScalars(Json::Value& root) const {
    root[ownerName] = getSaveName();
    root[notiGoldName] = getNotiGiftCnt(0);
    // A generic lambda, since the three tables differ in their value type.
    const auto writeAll = [&](const auto& scalars) {
        for (const auto& scalar : scalars)
            root[scalar.name] = (this->*scalar.get)();
    };
    writeAll(flags);
    writeAll(counts);
    writeAll(wideNumbers);
}

void SaveData::writeLists(Json::Value& root) const {
    Json::Value quests(Json::arrayValue);
    Json::Value stages(Json::arrayValue);
    for (int mode = 0; mode < modeCount; ++mode) {
        quests.append(
            makeObject({{"mode", mode}, {"level", onlyLevel}, {"value", getQuestIndex(mode, onlyLevel)}}));
        // Comes after the quest entry, which mode 0 needs too; its stage records go into the block
        // instead. The other modes have the single stage 0.
        if (mode == stageMode)
            continue;
        stages.append(makeObject({
            {"m", mode},
            {"l", onlyLevel},
            {"s", 0},
            {"t", getSingleStageStarPoint(mode, onlyLevel, 0)},
            {"c", getSingleStageScore(mode, onlyLevel, 0)},
            {"k", getSingleStageLocked(mode, onlyLevel, 0)},
            {"p", getSingleStagePlayCnt(mode, onlyLevel, 0)},
            {"d", getSingleStageCleared(mode, onlyLevel, 0)},
        }));
    }
    questList.write(root, std::move(quests));
    stageList.write(root, std::move(stages));

    Json::Value slots(Json::arrayValue);
    forEachSlot(subCodeCounts, [&](int main, int sub) {
        slots.append(makeObject({{"m", main}, {"s", sub}, {"v", getAppDataInt(main, sub)}}));
    });
    appDataList.write(root, std::move(slots));
}

// Must mirror readStageBlock. Two stages make 26 bytes, and the length field says 26. Without
// stages only the 8-byte header is written, which the reader passes over.
std::string SaveData::makeStageBlock() const {
    std::vector<std::uint8_t> block(recordOffset(m_stageCount));
    countField.write(block.data(), m_stageCount);
    lengthField.write(block.data(), std::ssize(block));
    for (int stage = 0; stage < m_stageCount; ++stage) {
        std::uint8_t* record = block.data() + recordOffset(stage);
        starsField.write(record, getSingleStageStarPoint(stageMode, onlyLevel, stage));
        scoreField.write(record, getSingleStageScore(stageMode, onlyLevel, stage));
        playableField.write(record, getSingleStageLocked(stageMode, onlyLevel, stage));
        playsField.write(record, getSingleStagePlayCnt(stageMode, onlyLevel, stage));
        clearedField.write(record, getSingleStageCleared(stageMode, onlyLevel, stage));
    }
    return AppManager::hexStr2(block);
}
