// Code handed back: it runs again as before, and is read in again as it does.
#include "app/memory_give_back.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <string_view>

namespace bristlow {
namespace {

/// What the system counts as resident of the library's code, in kilobytes.
long residentCodeOf(std::string_view library)
{
    std::ifstream smaps("/proc/self/smaps");
    long kilobytes = 0;
    bool inCode = false;
    for (std::string line; std::getline(smaps, line);) {
        const std::string_view field = line;
        // A mapping's own line opens with its addresses, as from-to; the lines of its figures follow it.
        if (field.substr(0, field.find(' ')).find('-') != std::string_view::npos) {
            const std::size_t name = field.rfind('/');
            inCode = name != std::string_view::npos && field.find(" r-xp ") != std::string_view::npos &&
                     field.substr(name + 1).starts_with(library);
        } else if (inCode && field.starts_with("Rss:")) {
            kilobytes += std::stol(line.substr(4));
        }
    }
    return kilobytes;
}

/// Runs a little of the library: its code, its data, and the table through which it calls others.
int sixTimesSeven()
{
    sqlite3* database = nullptr;
    int answer = 0;
    sqlite3_open(":memory:", &database);
    sqlite3_exec(
        database, "SELECT 6 * 7",
        [](void* into, int, char** values, char**) {
            *static_cast<int*>(into) = std::stoi(values[0]);
            return 0;
        },
        &answer, nullptr);
    sqlite3_close(database);
    return answer;
}

TEST(MemoryGiveBack, CodeLetGoOfRunsAgainAsBefore)
{
    ASSERT_EQ(sixTimesSeven(), 42);
    ASSERT_GT(residentCodeOf("libsqlite3"), 0);

    giveBackCodeOf("libsqlite3");
    EXPECT_EQ(residentCodeOf("libsqlite3"), 0);
    EXPECT_EQ(sixTimesSeven(), 42);
    EXPECT_GT(residentCodeOf("libsqlite3"), 0);
}

} // namespace
} // namespace bristlow
