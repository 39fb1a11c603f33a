/*
 * Turns the bytes of a stage file into StageData and back. One template walks the fields of a
 * stage in order, and the stream it is given either reads or writes them, so both directions share
 * one layout. Neither stream stops at an error: it sets a flag, which the caller checks after the
 * walk.
 */
#include "game/StageFile.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::size_t headerSize = 20;
constexpr int wordSize = 4;

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    /// Reads as 0 past the end.
    std::uint32_t take(int size) {
        std::uint32_t value = 0;
        // The first byte ends up highest: 01 2C gives 1 * 256 + 44 = 300.
        for (const char byte : m_rest.substr(0, size))
            value = value << 8 | static_cast<unsigned char>(byte);
        reserved(size);
        return m_overrun ? 0 : value;
    }

    void reserved(std::size_t size) {
        // The overrun sticks and the remaining bytes are dropped, so later fields read as 0 too.
        m_overrun = m_overrun || size > m_rest.size();
        m_rest.remove_prefix(m_overrun ? m_rest.size() : size);
    }

    template <class T>
    void field(T& value, int size) {
        value = static_cast<T>(take(size));
    }

    template <class T>
    void count(std::vector<T>& list) {
        // One byte allows at most 255 entries. After an overrun it reads as 0, so the list stays
        // empty.
        list.resize(take(1));
    }

    bool overran() const { return m_overrun; }

private:
    std::string_view m_rest;
    bool m_overrun = false;
};

class Writer {
public:
    void reserved(std::size_t size) { bytes.append(size, '\0'); }

    void field(double value, int size) {
        // Written as a negation so that NaN fails too. One byte takes 0 to 255; a value that does
        // not fit is written as 0 and noted in the flag.
        if (!(value >= 0 && value < std::exp2(8 * size) && value == std::floor(value))) {
            allFit = false;
            value = 0;
        }
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> shift);
    }

    template <class T>
    void count(const std::vector<T>& list) {
        field(list.size(), 1);
    }

    std::string bytes;
    bool allFit = true;
};

/// The layout of a stage, for a Reader and a Writer alike.
template <class Stream, class Stage>
void transferStage(Stream& stream, Stage& stage) {
    stream.reserved(8);
    stream.field(stage.m_life, 1);
    stream.field(stage.m_itemPlusRate, 1);
    stream.field(stage.m_itemMinusRate, 1);
    for (auto* men : {&stage.m_whiteList, &stage.m_blackList}) {
        // The count goes first because a Reader sizes the list by it before the loop runs.
        stream.count(*men);
        for (auto& man : *men) {
            stream.field(man.x, 2);
            stream.field(man.y, 2);
            stream.field(man.number, 1);
            stream.reserved(1);
        }
    }
    stream.count(stage.m_blockList);
    for (auto& block : stage.m_blockList) {
        stream.field(block.type, 1);
        stream.field(block.x, 2);
        stream.field(block.y, 2);
        stream.field(block.rotation, 2);
        stream.field(block.hp, 1);
        stream.reserved(3);
    }
}

} // namespace

int stageIndexInFile(int stageNo, int stagesInFile) {
    constexpr int firstRepeated = 500;
    constexpr int repeatedCount = 500;
    if (stageNo <= stagesInFile)
        return stageNo - 1;
    // With 1000 stages in the file, stage 1001 gives 500, stage 1500 gives 999, and stage 1501
    // starts again at 500.
    return firstRepeated + (stageNo - 1 - stagesInFile) % repeatedCount;
}

bool StageData::setDataByte(std::string_view file, int index) {
    const int count = countStages(file);
    if (index < 0 || index >= count) {
        logError("The stage file has no stage {}: it holds {}", index + 1LL, count);
        return false;
    }
    const std::string_view offsets = file.substr(headerSize);
    const std::string_view records = offsets.substr(std::size_t{wordSize} * count);
    const std::uint32_t offset = Reader(offsets.substr(std::size_t{wordSize} * index)).take(wordSize);
    // An offset equal to the size passes the first test, but the empty record then overruns and is
    // refused.
    if (offset > records.size() || !setDataByteOne(records.substr(offset))) {
        logError("Stage {} of the stage file is damaged", index + 1);
        return false;
    }
    return true;
}

bool StageData::setDataByteOne(std::string_view record) {
    Reader reader(record);
    // Decoded into a separate object, so a damaged record leaves this one as it was.
    StageData stage;
    transferStage(reader, stage);
    if (reader.overran() || stage.m_whiteList.empty())
        return false;
    stage.renumber();
    *this = std::move(stage);
    return true;
}

std::optional<std::string> encodeStageFile(std::span<const StageData> stages) {
    Writer head;
    Writer records;
    head.field(stages.size(), wordSize);
    head.reserved(headerSize - wordSize);
    for (const StageData& stage : stages) {
        // Taken before the stage is appended, so it marks the stage's start: 0 for the first, and
        // 20 for the second if the first holds one white man and nothing else.
        head.field(records.bytes.size(), wordSize);
        transferStage(records, stage);
        if (!records.allFit) {
            logError("Stage {} has a value that the stage file cannot hold", &stage - stages.data() + 1);
            return std::nullopt;
        }
    }
    return head.bytes + records.bytes;
}
