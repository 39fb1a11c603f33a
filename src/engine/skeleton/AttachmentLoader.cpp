/*
 * Looks a picture up in the atlas and pairs the borrowed frame with the caller's scale.
 */
#include "engine/skeleton/AttachmentLoader.h"

#include "engine/skeleton/Atlas.h"

std::optional<Attachment> AttachmentLoader::load(const std::string& picture, float scale) const {
    if (const SpriteFrame* region = m_atlas.findRegion(picture))
        return Attachment{region, scale};
    return std::nullopt;
}
