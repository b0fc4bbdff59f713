// The game's log. An error is something that should never happen in play: tests and bots fail on one.
#pragma once

#include "engine/core/signal.h"

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <string>

namespace bristlow {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

void writeLog(LogLevel level, const std::string& message);
/// Whether the log keeps lines of this level, so that details worked out only for it can be skipped.
bool isLogging(LogLevel level);
/// Logs an error the first time this message comes up, and never again.
void logErrorOnce(const std::string& message);
/// Lets every error of `logErrorOnce` be logged again.
void forgetLoggedErrors();
/// Warnings and errors go to stderr; from now on everything above DEBUG also goes to this size-capped file.
void logToFile(const std::filesystem::path& file);
/// Hears every line.
Signal<LogLevel, const std::string&>& logged();

template <class... Arguments>
void logDebug(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    writeLog(LogLevel::DEBUG, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void logInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    writeLog(LogLevel::INFO, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void logWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    writeLog(LogLevel::WARNING, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    writeLog(LogLevel::ERROR, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Runs game code for the engine. What it throws is logged, so that one fault does not end the frame.
template <class Function>
void runGuarded(Function&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        writeLog(LogLevel::ERROR, error.what());
    }
}

} // namespace bristlow
