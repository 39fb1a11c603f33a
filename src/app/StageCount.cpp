/*
 * Takes the stage count from the first four bytes of a stage file and rejects a count whose
 * offsets would not fit behind the header.
 */
#include "app/StageCount.h"

#include "foundation/Bytes.h"

int countStages(std::string_view file) {
    constexpr std::size_t headerSize = 20;
    constexpr std::size_t numberSize = 4;
    if (file.size() < headerSize)
        return 0;
    const unsigned count = bytesToInt(reinterpret_cast<const unsigned char*>(file.data()), numberSize);
    // A 60-byte file has room for (60 - 20) / 4 = 10 offsets: 10 passes, 11 gives 0.
    return count <= (file.size() - headerSize) / numberSize ? static_cast<int>(count) : 0;
}
