/*
 * Gives each skeleton an atlas that lists the sheets its pictures lie on, and copies the skeleton
 * beside it. The atlas comes from parsing the skeleton while jobs are being added, so a parse
 * error surfaces then and not in a job, and the frames must already be complete.
 */
#include "baker/Skeletons.h"

#include "engine/skeleton/SkeletonParser.h"

#include <fmt/format.h>

#include <set>

namespace baker {
namespace {

// The set names each sheet once, in sorted order.
std::string atlasFor(const Path& skeleton, const FrameSheets& frames) {
    std::set<std::string> sheets;
    const auto findPicture = [&](const std::string& picture) -> std::optional<Attachment> {
        const auto frame = frames.find(picture);
        if (frame == frames.end())
            return std::nullopt;
        sheets.insert(frame->second + ".plist\n");
        // An empty attachment will do, because the parsed skeleton is discarded; only the lookups
        // matter.
        return Attachment{};
    };
    const std::string json = readFile(skeleton);
    try {
        parseSkeleton(json, 1, findPicture);
    } catch (const std::exception& error) {
        throw BakeError(skeleton, error.what());
    }
    return fmt::to_string(fmt::join(sheets, ""));
}

} // namespace

void addSkeletonJobs(Jobs& jobs, const Path& folder, const FrameSheets& frames) {
    for (const Path& file : listFiles(folder, ".json")) {
        const std::string output = "spine" / file.stem();
        jobs.push_back(writeJob(file, output + ".atlas", atlasFor(file, frames)));
        jobs.push_back(copyJob(file, output + ".json"));
    }
}

} // namespace baker
