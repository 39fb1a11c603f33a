#pragma once

#include <string_view>

inline constexpr char stageFileName[] = "raw/stage_all.dat";

/// The number of stages that a stage file announces; 0 when it is too short for its own table of offsets.
int countStages(std::string_view file);
