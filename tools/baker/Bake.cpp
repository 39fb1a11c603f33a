#include "baker/Bake.h"

#include "baker/Pictures.h"

namespace baker {
namespace {

void addCopyJobs(Jobs& jobs, const Path& sources) {
    for (const auto& files : {listFiles(sources / "shaders"), listFiles(sources / "stages", ".dat")})
        for (const Path& file : files)
            jobs.push_back(copyJob(file, "raw" / file.filename()));
}

} // namespace

Jobs planBake(const Folders& folders) {
    Artwork artwork(folders.sources);
    Jobs jobs;
    addPictureJobs(jobs, artwork, folders.sources, folders.flags);
    addCopyJobs(jobs, folders.sources);
    return jobs;
}

} // namespace baker
