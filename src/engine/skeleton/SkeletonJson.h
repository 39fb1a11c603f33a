#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>

class AttachmentLoader;

/// Reads skeleton files. README.md in this folder describes their format.
class SkeletonJson {
public:
    explicit SkeletonJson(const AttachmentLoader& loader) : m_loader(loader) {}

    /// Multiplies every length and picture of what is read from now on.
    void setScale(float scale) { m_scale = scale; }

    /// Finds `file` through the search paths. Null, with a line in the log, when it is missing or malformed.
    std::unique_ptr<SkeletonData> readSkeletonDataFile(const std::string& file) const;

private:
    const AttachmentLoader& m_loader;
    float m_scale = 1;
};
