#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/skeleton/Timeline.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SpriteFrame;

/// A picture that a bone can carry, centred on the bone.
struct Attachment {
    const SpriteFrame* region = nullptr;
    float scale = 1;
};

/// A moving frame of reference. Its place, turn, scale and opacity pass on to the bones below it.
struct Bone {
    static constexpr int none = -1;

    int parent = none; ///< Index of an earlier bone of the same animation.
    int slot = none;   ///< What it carries: an index into a Skin.
    Rgb tint;
    bool additive = false; ///< Drawn as light, which only brightens what is under it.
    float delay = 0;       ///< Seconds by which its timelines run late.

    Timeline x = Timeline::constant(0);
    Timeline y = Timeline::constant(0);
    Timeline rotation = Timeline::constant(0); ///< Degrees, clockwise.
    Timeline scale = Timeline::constant(1);
    Timeline scaleX = Timeline::constant(1); ///< Multiplies `scale`, as does scaleY.
    Timeline scaleY = Timeline::constant(1);
    Timeline alpha = Timeline::constant(1);
    Timeline reveal = Timeline::constant(1); ///< The share of its picture that shows, from the left.

    Transform toParentAt(float time) const;
};

/// Each animation brings its own bones, so that a node pays only for what it plays.
struct Animation {
    std::string name;
    float duration = 0;      ///< Seconds; above 0.
    std::vector<Bone> bones; ///< In drawing order.
};

/// The attachment in each slot of the skeleton.
using Skin = std::vector<Attachment>;

/// The contents of a skeleton file. It never changes, and any number of nodes share it.
struct SkeletonData {
    std::vector<Animation> animations;
    Skin defaultSkin;
    std::map<std::string, Skin, std::less<>> skins;

    /// Null when there is none of that name.
    const Animation* findAnimation(std::string_view name) const;
};
