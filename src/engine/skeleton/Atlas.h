#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>

class SpriteFrame;

/// The pictures of a skeleton, by name.
class Atlas {
public:
    /// Reads an ".atlas" file and loads its textures. Null, with a line in the log, when it cannot.
    static std::unique_ptr<Atlas> load(const std::string& file);
    ~Atlas();

    /// Null when there is none of that name.
    const SpriteFrame* findRegion(const std::string& name) const;

private:
    Atlas();

    std::map<std::string, RefPtr<SpriteFrame>> m_regions;
};
