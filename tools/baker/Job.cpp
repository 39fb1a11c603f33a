/*
 * Decides which jobs are out of date, runs them on all cores and records the outcome. The record
 * is a manifest in the output folder with a fingerprint for each output; a job is skipped when all
 * its outputs are listed with its present fingerprint and still exist. The manifest is written
 * twice, before the work with the due jobs marked as failed and after it with the true results, so
 * whatever did not finish is due again next time.
 */
#include "baker/Job.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace baker {
namespace {

constexpr char manifestName[] = ".baked";

/// For each output, the fingerprint of the job that made it; 0 when that job failed.
using Manifest = std::map<std::string, std::size_t>;

// A missing file gives an empty manifest, which makes every job due. The name is read to the end
// of the line, so it may contain spaces.
Manifest readManifest(const Path& file) {
    Manifest manifest;
    std::ifstream stream(file);
    std::size_t fingerprint = 0;
    for (std::string output; stream >> fingerprint >> std::ws && std::getline(stream, output);)
        manifest[output] = fingerprint;
    return manifest;
}

// Through a rename, so that a running game or an interrupted bake never sees half a file.
void writeFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const Path partial = file.string() + ".partial";
    // The flush brings write errors out before the test, and the stream is closed by the end of
    // this statement, ahead of the rename.
    if (!(std::ofstream(partial, std::ios::binary) << bytes << std::flush))
        throw BakeError(file, "cannot be written");
    std::filesystem::rename(partial, file);
}

void writeManifest(const Path& file, const Manifest& manifest) {
    std::string text;
    for (const auto& [output, fingerprint] : manifest)
        text += fmt::format("{} {}\n", fingerprint, output);
    writeFile(file, text);
}

/// Returns the error, or nothing.
std::string run(const Job& job, const Path& outputFolder) {
    try {
        const auto results = job.bake();
        // A job that returns too few results fails in at(). Outputs written before a failure stay
        // on disk, but the manifest still has 0 for them, so they are made again.
        for (std::size_t i = 0; i < job.outputs.size(); ++i)
            writeFile(outputFolder / job.outputs[i], results.at(i));
        return {};
    } catch (const BakeError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return BakeError(job.source, error.what()).what();
    }
}

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& step) {
    std::atomic<std::size_t> next = 0;
    // The workers take the next free index, so long steps do not hold up the rest. Declared after
    // `next`, they are destroyed and thus joined before it, and the function returns when all
    // steps are done. A step must not throw, as that would end the program.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < count; i = next++)
                step(i);
        });
}

} // namespace

Job writeJob(const Path& source, std::string output, std::string bytes) {
    // The bytes are both the inputs and the result, so the output is rewritten when they change.
    return {source, bytes, {std::move(output)}, [bytes] { return std::vector{bytes}; }};
}

Job copyJob(const Path& source, std::string output) {
    return writeJob(source, std::move(output), readFile(source));
}

BakeReport runJobs(const Jobs& jobs, const Path& outputFolder, std::string_view version) {
    const Manifest before = readManifest(outputFolder / manifestName);
    const std::size_t versionHash = std::hash<std::string_view>{}(version);

    Manifest after;
    std::vector<std::pair<const Job*, std::size_t>> due;
    for (const Job& job : jobs) {
        // The version is mixed into each fingerprint, so a new one changes them all.
        const std::size_t fingerprint = std::hash<std::string>{}(job.inputs) ^ versionHash;
        const bool fresh = std::ranges::all_of(job.outputs, [&](const std::string& output) {
            const auto entry = before.find(output);
            return entry != before.end() && entry->second == fingerprint && exists(outputFolder / output);
        });
        // Every output gets its entry here, and a clash is thrown before any file has been
        // touched.
        for (const std::string& output : job.outputs)
            if (!after.emplace(output, fresh ? fingerprint : 0).second)
                throw BakeError(job.source, output + " is made twice");
        if (!fresh)
            due.emplace_back(&job, fingerprint);
    }

    // An output already gone is no error, so a run interrupted here can simply be repeated.
    for (const auto& [output, fingerprint] : before)
        if (!after.contains(output))
            std::filesystem::remove(outputFolder / output);
    // Written first with the due jobs as failed, in case the bake is interrupted.
    writeManifest(outputFolder / manifestName, after);

    int baked = 0;
    std::set<std::string> errors;
    std::mutex results;
    forEachInParallel(due.size(), [&](std::size_t i) {
        const auto [job, fingerprint] = due[i];
        const std::string error = run(*job, outputFolder);
        // Guards `baked`, `errors` and `after`, which the workers share. The baking itself stays
        // outside the lock.
        const std::lock_guard lock(results);
        if (!error.empty()) {
            errors.insert(error);
            return;
        }
        ++baked;
        for (const std::string& output : job->outputs)
            after[output] = fingerprint;
    });
    writeManifest(outputFolder / manifestName, after);
    // The set has removed repeated messages and sorted them, so the report does not depend on
    // which thread finished first.
    return {baked, {errors.begin(), errors.end()}};
}

} // namespace baker
