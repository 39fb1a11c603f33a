#pragma once

#include "baker/Source.h"

#include <functional>

namespace baker {

/// One step of the bake. It runs only when its inputs, or the baker itself, have changed.
struct Job {
    /// Blamed for any exception of `bake` that is not a BakeError.
    std::string source;
    /// Everything the result depends on, as content rather than as file names.
    std::string inputs;
    /// Relative to the output folder.
    std::vector<std::string> outputs;
    /// Returns the bytes of each output, in order. Runs on a worker thread beside other jobs.
    std::function<std::vector<std::string>()> bake;
};

using Jobs = std::vector<Job>;

/// For an output that is cheap enough to make while planning.
Job writeJob(const Path& source, std::string output, std::string bytes);
Job copyJob(const Path& source, std::string output);

struct BakeReport {
    int baked = 0;
    std::vector<std::string> errors;
};

/// Runs the jobs that are out of date, on every core, in the order given (so put slow ones first), and
/// deletes what an earlier run made and no job makes any more. A failed job does not stop the others.
/// `version` stands for the baker's own code: when it changes, everything is baked again.
BakeReport runJobs(const Jobs& jobs, const Path& outputFolder, std::string_view version);

} // namespace baker
