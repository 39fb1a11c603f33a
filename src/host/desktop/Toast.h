#pragma once

#include <string_view>

enum class ToastLength { Short, Long };

/// Shows a line or two above the running scene for a moment, in place of any earlier toast. Touches pass
/// through it.
void showToast(std::string_view text, ToastLength length = ToastLength::Short);
