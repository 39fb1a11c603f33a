#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>

class SpriteFrame;

/// The pictures that a skeleton may use: the frames of the sprite sheets that its ".atlas" file lists, one to
/// a line. They are the sheets that sprites use, so a skeleton among sprites shares their textures and
/// batches.
class Atlas {
public:
    /// Loads the sheets that are not loaded yet. Null, with a line in the log, when it cannot.
    static std::unique_ptr<Atlas> load(const std::string& file);
    ~Atlas();

    /// Null when there is none of that name.
    const SpriteFrame* findRegion(const std::string& name) const;

private:
    Atlas();

    std::map<std::string, RefPtr<SpriteFrame>> m_regions;
};
