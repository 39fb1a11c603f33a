#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <functional>

/// The attachment for a picture's name; nothing when there is no such picture.
using PictureLookup = std::function<std::optional<Attachment>(const std::string& picture)>;

/// Parses the text of a skeleton file, multiplying its lengths by `scale`. Throws an exception that says
/// what is wrong, and where. It needs no engine, so that the baker can check files with it.
SkeletonData parseSkeleton(std::string_view json, float scale, const PictureLookup& findPicture);
