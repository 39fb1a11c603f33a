#pragma once

#include "engine/core/Callback.h"

#include <string_view>

struct Touch;

enum tagCLICK_EVENT_ID : int {
    CLICK_EVENT_BEGAN = 0, ///< Sent only for a touch inside; returning true claims it.
    CLICK_EVENT_MOVED = 1,
    CLICK_EVENT_ENDED = 2, ///< A click, when inside.
};

/// `tag` is the sender's node tag. Returning true hides the event from whatever lies behind the sender.
/// In a class, `ClickHandler onClick_Play;` declares a member function of this shape.
using ClickHandler = bool(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int tag, bool inside);
using ClickCallBack = Callback<ClickHandler>;

/// Ids of the sound effects that buttons make.
namespace click_sound {
inline constexpr std::string_view normal = "BTN_CLICK";
inline constexpr std::string_view cancel = "BTN_CLICK_ERROR";
inline constexpr std::string_view none;
} // namespace click_sound
