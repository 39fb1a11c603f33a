/*
 * Reads a skeleton file's text, has it parsed, and turns any exception on the way into a log line
 * and null.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonParser.h"

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& file) const {
    const auto text = Engine::get().files().read(file);
    if (!text)
        return nullptr;
    try {
        // Pictures get the same scale as the parser applies to lengths, so both stay in
        // proportion.
        const auto findPicture = [this](const std::string& picture) {
            return m_loader.load(picture, m_scale);
        };
        return std::make_unique<SkeletonData>(parseSkeleton(*text, m_scale, findPicture));
    } catch (const std::exception& error) {
        logError("Cannot read the skeleton {}: {}", file, error.what());
        return nullptr;
    }
}
