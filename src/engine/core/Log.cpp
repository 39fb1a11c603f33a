/*
 * Hands each line to the installed sink, or else writes it to standard error, with one mutex
 * guarding both the sink and the output.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
    // Read once, when the log is first used.
    bool showDebug = std::getenv("CARROM_DEBUG") != nullptr;
};

// Never destroyed: detached threads and objects torn down at exit still log.
Log& theLog() {
    static Log* const log = new Log;
    return *log;
}

} // namespace

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(theLog().mutex);
    return std::exchange(theLog().sink, std::move(sink));
}

void logLine(LogLevel level, std::string_view line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    // The sink runs under the lock, so it must not log or call setLogSink itself: the mutex is not
    // recursive.
    if (log.sink)
        log.sink(level, line);
    else if (level != LogLevel::Debug || log.showDebug)
        std::fputs(fmt::format("carrom: {}{}\n", level == LogLevel::Error ? "error: " : "", line).c_str(),
                   stderr);
}
