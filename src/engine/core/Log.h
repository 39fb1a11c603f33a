#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

enum class LogLevel { Debug, Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends every line to `sink` and returns the sink it replaces. An empty one stands for standard error,
/// which shows debug lines only while CARROM_DEBUG is set in the environment.
LogSink setLogSink(LogSink sink);

/// Any thread may log.
void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
