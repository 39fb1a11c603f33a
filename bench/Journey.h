#pragma once

#include "engine/graphics/Image.h"

#include <string>
#include <vector>

/// A button that a player waits for and then clicks.
struct Waypoint {
    std::string picture;
    /// The least time since the click before.
    double seconds;
    /// Window pixels around the point to click, from the top left, and what they show by then.
    PixelRect area;
    Image look;

    bool isShownBy(const Image& seen) const;
};

/// A new player's first minutes. It is rehearsed in the harness, which knows where each button is and what it
/// looks like, so that the built program can be led along it, and be seen to follow, from outside.
struct Journey {
    /// From the start. It ends on the bare main menu.
    std::vector<Waypoint> toTheMenu;
    /// Through both pages of the shop and a stage played to its result, back to the map.
    std::vector<Waypoint> onward;

    static Journey rehearse();
};
