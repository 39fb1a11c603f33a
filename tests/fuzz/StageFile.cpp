// The stage file: the count, the offsets and each stage's record. A stage that is read must survive being
// written and read again.
#include "game/StageFile.h"
#include "engine/core/Log.h"
#include "fuzz/Fuzz.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LogSink quiet = setLogSink([](LogLevel, std::string_view) {});
    const std::string_view file = fuzz::text(data, size);

    for (const int index : {0, 1, 2, 499, 999, -1, INT_MAX}) {
        StageData stage;
        if (!stage.setDataByte(file, index))
            continue;
        const std::optional<std::string> written = encodeStageFile(std::span(&stage, 1));
        StageData again;
        if (!written || !again.setDataByte(*written, 0))
            fuzz::fail("a stage that was read cannot be written and read again");
    }
    StageData one;
    one.setDataByteOne(file);

    return 0;
}
