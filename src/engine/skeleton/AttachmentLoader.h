#pragma once

#include "engine/skeleton/SkeletonData.h"

class Atlas;

/// Turns the picture names of a skeleton file into attachments. They borrow from the atlas, which must
/// outlive every drawing of them.
class AttachmentLoader {
public:
    explicit AttachmentLoader(const Atlas& atlas) : m_atlas(atlas) {}

    /// Nothing when the atlas lacks the picture.
    std::optional<Attachment> load(const std::string& picture, float scale) const;

private:
    const Atlas& m_atlas;
};
