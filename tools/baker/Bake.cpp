/*
 * Gathers the jobs of every kind of asset into one list, in the order in which runJobs will start
 * them.
 */
#include "baker/Bake.h"

#include "baker/Pictures.h"
#include "baker/Skeletons.h"
#include "baker/Sounds.h"
#include "baker/Strings.h"

namespace baker {
namespace {

void addCopyJobs(Jobs& jobs, const Path& sources) {
    // Both folders land flat in raw/, so a name found in both is refused by runJobs as made twice.
    for (const auto& files : {listFiles(sources / "shaders"), listFiles(sources / "stages", ".dat")})
        for (const Path& file : files)
            jobs.push_back(copyJob(file, "raw" / file.filename()));
}

} // namespace

Jobs planBake(const Folders& folders) {
    // Gone when this returns, so no job may hold on to it, to a Picture or to a node.
    Artwork artwork(folders.sources);
    Jobs jobs;
    addSoundJobs(jobs, folders.sources / "sounds");
    const FrameSheets frames = addPictureJobs(jobs, artwork, folders.sources, folders.flags);
    addSkeletonJobs(jobs, folders.sources / "skeletons", frames);
    addStringJobs(jobs, folders.sources / "strings");
    addCopyJobs(jobs, folders.sources);
    return jobs;
}

} // namespace baker
