#include "engine/core/private_files.h"
#include "platform/folders.h"
#include "platform/sqlite_save_file.h"
#include "workbench/temporary_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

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

constexpr uid_t NOBODY = 65534;
/// No entry in the password file names this user.
constexpr uid_t NAMELESS = 4242;

fs::perms permissionsOf(const fs::path& path)
{
    return fs::symlink_status(path).permissions();
}

/// In a process of its own, as that user. True if the check held; without root, it is run as this user.
bool asUser(uid_t user, const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(user) != 0 || setuid(user) != 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Folders, WithoutAHomeTheFilesGoToAFolderOfThePlayersOwn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can be a user without a name";
    const TemporaryFolder temporary;
    fs::permissions(temporary.path(), fs::perms::all | fs::perms::sticky_bit);
    const Environment environment{{"HOME", nullptr},
                                  {"XDG_DATA_HOME", nullptr},
                                  {"XDG_STATE_HOME", nullptr},
                                  {"TMPDIR", temporary.path().c_str()}};
    const fs::path own = temporary.path() / fmt::format("bristlow-{}", NAMELESS);
    EXPECT_TRUE(asUser(NAMELESS, [&] {
        SqliteSaveFile save(dataFolder());
        save.commit({{"diamonds", 5}});
        return dataFolder() == own / ".local/share/bristlow" && stateFolder() == own / ".local/state/bristlow" &&
               permissionsOf(own) == fs::perms::owner_all && save.load().entries.size() == 1;
    }));

    // Another user made it first.
    fs::remove_all(own);
    fs::create_directories(own / ".local/share/bristlow");
    for (const fs::path& made : {own, own / ".local", own / ".local/share", own / ".local/share/bristlow"})
        ASSERT_EQ(lchown(made.c_str(), NOBODY, NOBODY), 0);
    EXPECT_TRUE(asUser(NAMELESS, [&] {
        SqliteSaveFile save(dataFolder());
        const auto contents = save.load();
        try {
            save.commit({{"diamonds", 5}});
            return false;
        } catch (const std::runtime_error&) {
            return contents.unreadable && contents.unreadable->ends_with(" belongs to another user");
        }
    }));
    EXPECT_FALSE(fs::exists(own / ".local/share/bristlow/prefs.db"));
    EXPECT_FALSE(fs::exists(own / ".local/share/bristlow/prefs.db.lock"));
}

TEST(Folders, APrivateFolderIsThePlayersAloneOrRefused)
{
    const TemporaryFolder temporary;
    const fs::path top = temporary.path();
    const struct {
        const char* name;
        std::function<void(const fs::path&)> before;
        const char* refusal;
    } cases[]{
        {"new/and/nested", [](const fs::path&) {}, nullptr},
        {"open to all",
         [](const fs::path& folder) { fs::create_directory(folder), fs::permissions(folder, fs::perms::all); },
         nullptr},
        {"a link", [&](const fs::path& folder) { fs::create_directory_symlink(top, folder); }, "is not a folder"},
        {"others may write above/it",
         [](const fs::path& folder) {
             fs::create_directory(folder.parent_path());
             fs::permissions(folder.parent_path(), fs::perms::all);
         },
         "other users may change"},
        {"another user's",
         [](const fs::path& folder) {
             fs::create_directory(folder);
             if (lchown(folder.c_str(), NOBODY, NOBODY) != 0)
                 GTEST_SKIP() << "only root can give a folder away";
         },
         "belongs to another user"},
    };
    const mode_t usual = umask(0);
    for (const auto& [name, before, refusal] : cases) {
        SCOPED_TRACE(name);
        const fs::path folder = top / name;
        before(folder);
        const auto why = makePrivateFolder(folder);
        if (refusal) {
            ASSERT_TRUE(why);
            EXPECT_THAT(*why, testing::HasSubstr(refusal));
        } else {
            EXPECT_EQ(why, std::nullopt);
            EXPECT_EQ(permissionsOf(folder), fs::perms::owner_all);
        }
    }
    umask(usual);
}

TEST(Folders, APrivateFileIsNeverOpenedThroughALinkAndIsTheOwnersAlone)
{
    const TemporaryFolder temporary;
    const fs::path victim = temporary.path() / "victim";
    std::ofstream(victim) << "theirs";
    const fs::path link = temporary.path() / "link";
    fs::create_symlink(victim, link);
    const fs::path older = temporary.path() / "older";
    std::ofstream(older) << "mine";
    fs::permissions(older,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    const mode_t usual = umask(0);
    for (const fs::path& file : {link, older, temporary.path() / "new"}) {
        const int descriptor = openPrivately(file, O_WRONLY | O_APPEND | O_CREAT);
        if (file == link) {
            EXPECT_LT(descriptor, 0);
            continue;
        }
        ASSERT_GE(descriptor, 0);
        close(descriptor);
        EXPECT_EQ(permissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);
    }
    umask(usual);
    EXPECT_LT(openPrivately(older, O_WRONLY | O_CREAT | O_EXCL), 0) << "a draft is always new";
}

} // namespace
} // namespace bristlow
