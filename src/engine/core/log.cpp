#include "engine/core/log.h"

#include "engine/core/private_files.h"

#include <fcntl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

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

/// Appends to a file of the player's own. Once it is full it becomes "<name>.1.<extension>", in place of the one
/// before, and a new one is started.
class PrivateFileSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    explicit PrivateFileSink(std::filesystem::path file) : file_(std::move(file)) { open(); }
    PrivateFileSink(const PrivateFileSink&) = delete;
    PrivateFileSink& operator=(const PrivateFileSink&) = delete;
    ~PrivateFileSink() override { close(std::exchange(descriptor_, -1)); }

    bool isOpen() const { return descriptor_ >= 0; }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        if (descriptor_ >= 0 && bytes_ + line.size() > LOG_FILE_BYTES)
            startAfresh();
        if (descriptor_ >= 0 && ::write(descriptor_, line.data(), line.size()) > 0)
            bytes_ += line.size();
    }
    void flush_() override {}

private:
    void open()
    {
        descriptor_ = openPrivately(file_, O_WRONLY | O_APPEND | O_CREAT);
        struct stat status {};
        bytes_ = descriptor_ >= 0 && fstat(descriptor_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    }

    /// Where the full file cannot be set aside, as in a folder the player made read-only, nothing more is written.
    void startAfresh()
    {
        close(std::exchange(descriptor_, -1));
        std::filesystem::path before = file_;
        before.replace_extension(".1" + file_.extension().string());
        std::error_code error;
        std::filesystem::rename(file_, before, error);
        if (!error)
            open();
    }

    std::filesystem::path file_;
    int descriptor_ = -1;
    std::size_t bytes_ = 0;
};

} // namespace

void writeLog(LogLevel level, const std::string& message)
{
    // The save commits on a thread of its own. Recursive, for a listener may log in turn.
    static std::recursive_mutex writing;
    const std::lock_guard lock(writing);
    logger().log(SPDLOG_LEVELS.at(static_cast<std::size_t>(level)), spdlog::string_view_t(message));
    logged().emit(level, message);
}

bool isLogging(LogLevel level)
{
    return logger().should_log(SPDLOG_LEVELS.at(static_cast<std::size_t>(level)));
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
    if (const auto why = makePrivateFolder(file.parent_path())) {
        logWarning("No log file: {}", *why);
        return;
    }
    auto sink = std::make_shared<PrivateFileSink>(file);
    if (!sink->isOpen()) {
        logWarning("No log file: {} cannot be opened: {}", file.string(), std::strerror(errno));
        return;
    }
    logger().sinks().push_back(std::move(sink));
}

Signal<LogLevel, const std::string&>& logged()
{
    static Signal<LogLevel, const std::string&> signal;
    return signal;
}

} // namespace bristlow
