#include "engine/core/log.h"
#include "workbench/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t FILE_BYTES = 256 * 1024;

/// Enough to fill the file more than once, from a process of its own: the log's file stays with the process.
void logManyLines(const fs::path& file)
{
    if (const pid_t child = fork(); child == 0) {
        logToFile(file);
        for (int line = 0; line < 8000; ++line)
            logInfo("line {} of a log that goes on and on", line);
        _exit(0);
    } else {
        waitpid(child, nullptr, 0);
    }
}

TEST(Log, TheFileIsKeptToItsSize)
{
    const struct {
        const char* name;
        bool canBeSetAside;
    } cases[]{
        {"a full file is set aside", true},
        // As in a folder the player made read-only; a folder in the way stops root too.
        {"a full file that cannot be set aside", false},
    };
    for (const auto& [name, canBeSetAside] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder temporary;
        const fs::path file = temporary.path() / "bristlow.log";
        const fs::path before = temporary.path() / "bristlow.1.log";
        std::ofstream(file) << std::string(FILE_BYTES - 10, '.') << '\n';
        if (!canBeSetAside)
            fs::create_directories(before / "in the way");
        logManyLines(file);
        EXPECT_LE(fs::file_size(file), FILE_BYTES);
        if (canBeSetAside) {
            EXPECT_LE(fs::file_size(before), FILE_BYTES);
            EXPECT_GT(fs::file_size(file), 0);
        }
    }
}

} // namespace
} // namespace bristlow
