#include "app/AppManager.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"

SkeletonAnimation* AppManager::createWithFile(const std::string& json, const std::string& atlas,
                                              float scale) {
    // A file that cannot be read stays in the cache as null, so that it is tried and logged only once.
    const auto [entry, isNew] = m_skeletonCache.try_emplace(json);
    if (auto pictures = isNew ? Atlas::load(atlas) : nullptr) {
        m_attachmentLoaders.push_back(std::make_unique<AttachmentLoader>(*pictures));
        m_atlases.push_back(std::move(pictures));
        SkeletonJson reader(*m_attachmentLoaders.back());
        reader.setScale(scale);
        entry->second = reader.readSkeletonDataFile(json);
    }
    return SkeletonAnimation::createWithData(entry->second.get());
}

void AppManager::cleanupCache() {
    m_skeletonCache.clear();
    m_attachmentLoaders.clear();
    m_atlases.clear();
}
