#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <cstdlib>
#include <set>

namespace bristlow {
namespace {

constexpr std::size_t LOG_FILE_BYTES = 256 * 1024;
constexpr std::array SPDLOG_LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

spdlog::logger& logger()
{
    static spdlog::logger instance = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
        console->set_level(spdlog::level::warn);
        console->set_pattern("bristlow: %l: %v");
        spdlog::logger made("bristlow", console);
        made.flush_on(spdlog::level::info);
        // BRISTLOW_LOG=debug puts the details that tests read into the log file.
        if (const char* level = std::getenv("BRISTLOW_LOG"); level && std::string_view(level) == "debug") {
            made.set_level(spdlog::level::debug);
            made.flush_on(spdlog::level::debug);
        }
        // A log that cannot be written is not worth a complaint for every line.
        made.set_error_handler([](const std::string&) {});
        return made;
    }();
    return instance;
}

std::set<std::string> errorsLoggedOnce;

} // namespace

void writeLog(LogLevel level, const std::string& message)
{
    logger().log(SPDLOG_LEVELS.at(static_cast<std::size_t>(level)), spdlog::string_view_t(message));
    logged().emit(level, message);
}

void logErrorOnce(const std::string& message)
{
    if (errorsLoggedOnce.insert(message).second)
        writeLog(LogLevel::ERROR, message);
}

void forgetLoggedErrors()
{
    errorsLoggedOnce.clear();
}

void logToFile(const std::filesystem::path& file)
{
    try {
        logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, LOG_FILE_BYTES, 1));
    } catch (const spdlog::spdlog_ex& error) {
        logWarning("No log file: {}", error.what());
    }
}

Signal<LogLevel, const std::string&>& logged()
{
    static Signal<LogLevel, const std::string&> signal;
    return signal;
}

} // namespace bristlow
