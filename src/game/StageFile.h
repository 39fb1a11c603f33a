// The file that holds every stage. Integers are unsigned and big-endian, with no alignment.
//
//   file    count:4  reserved:16  offset:4 for each stage (from the end of the offsets)  stages
//   stage   reserved:8  lives:1  plusRate:1  minusRate:1  n:1  n white men  m:1  m black men  b:1  b blocks
//   man     x:2  y:2  number:1  reserved:1
//   block   type:1  x:2  y:2  rotation:2  hp:1  reserved:3
//
// StageData::setDataByte reads it.
#pragma once

#include "app/StageCount.h"
#include "game/StageData.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The index in the file of stage `stageNo` (from 1). Past the file's end, stages 501 to 1000 come round
/// again.
int stageIndexInFile(int stageNo, int stagesInFile);

/// The bytes of a file of these stages, taken from their lists. Nothing, and a line in the log, when a value
/// is not a whole number that fits its field.
std::optional<std::string> encodeStageFile(std::span<const StageData> stages);
