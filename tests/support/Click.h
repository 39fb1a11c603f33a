#pragma once

#include "foundation/QnLayer.h"

/// A tap on a handler that has no button on screen. False, with no release, when it does not claim the press.
template <class Owner>
bool click(Owner& owner, ClickHandler Owner::*handler) {
    return (owner.*handler)(nullptr, nullptr, CLICK_EVENT_BEGAN, 0, true) &&
           (owner.*handler)(nullptr, nullptr, CLICK_EVENT_ENDED, 0, true);
}
