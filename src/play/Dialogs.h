// The message boxes of the play scene and the pause layer.
#pragma once

#include "foundation/PopLayer.h"

/// Over the near half of the board, where the thumb is.
inline constexpr Vec2 dialogPosition{360, 320};

/// `key` names a localised text.
PopLayer* makeNotice(std::string_view key, PopLayer::Handler onOk);
PopLayer* makeQuestion(std::string_view key, PopLayer::Handler onYes, PopLayer::Handler onNo = {});
/// Gives a long message a box to shrink into, clear of the buttons.
void confineMessage(PopLayer* box);
