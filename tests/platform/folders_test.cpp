#include "platform/folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

/// Sets the variables for the test's length, and puts them back after.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment()
    {
        for (const auto& [name, value] : saved_)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Folders, OnlyFullPathsAreTakenFromTheEnvironment)
{
    const fs::path passwdHome = getpwuid(getuid())->pw_dir;
    const struct {
        const char* home;
        const char* dataHome;
        const char* stateHome;
        fs::path data;
        fs::path state;
    } cases[]{
        {"/home/ann", "/data", "/state", "/data/bristlow", "/state/bristlow"},
        {"/home/ann", nullptr, "", "/home/ann/.local/share/bristlow", "/home/ann/.local/state/bristlow"},
        {"/home/ann", "data", "./state", "/home/ann/.local/share/bristlow", "/home/ann/.local/state/bristlow"},
        {"ann", nullptr, nullptr, passwdHome / ".local/share/bristlow", passwdHome / ".local/state/bristlow"},
        {"", "data", nullptr, passwdHome / ".local/share/bristlow", passwdHome / ".local/state/bristlow"},
    };
    for (const auto& [home, dataHome, stateHome, data, state] : cases) {
        const Environment environment{{"HOME", home}, {"XDG_DATA_HOME", dataHome}, {"XDG_STATE_HOME", stateHome}};
        EXPECT_EQ(dataFolder(), data) << home << " " << (dataHome ? dataHome : "(unset)");
        EXPECT_EQ(stateFolder(), state) << home << " " << (stateHome ? stateHome : "(unset)");
    }
}

} // namespace
} // namespace bristlow
