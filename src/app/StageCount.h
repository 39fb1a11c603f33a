#pragma once

#include <string_view>

inline constexpr char packagedStageFile[] = "raw/stage_all.dat";

/// The number of stages that a stage file announces; 0 when it is too short for its own table of offsets.
int announcedStageCount(std::string_view file);
