// The texts of the two save records, as they are read from disk once unmasked. A text that is taken must read
// back from what it is written as.
#include "app/records/SaveData.h"
#include "app/records/SaveInfoData.h"
#include "engine/core/Log.h"
#include "fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LogSink quiet = setLogSink([](LogLevel, std::string_view) {});
    const std::string text(fuzz::text(data, size));
    SaveData::counterOf(text);

    int stageCount = 0;
    SaveData record(stageCount);
    if (record.setData(text)) {
        const std::string written = record.toJsonStr();
        int copiedCount = 0;
        SaveData copy(copiedCount);
        if (!copy.setData(written) || copy.toJsonStr() != written)
            fuzz::fail("a progress text does not read back as it was written");
    }

    SaveInfoData info;
    if (info.setData(text)) {
        const std::string written = info.toJsonStr();
        SaveInfoData copy;
        if (!copy.setData(written) || copy.toJsonStr() != written)
            fuzz::fail("a users' text does not read back as it was written");
        for (int user = 0; user < info.getUserCount(); ++user)
            info.getUserName(user);
    }
    return 0;
}
