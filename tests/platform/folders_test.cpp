/*
 * Checks where the data and state folders are put, that they and the files in them stay closed to
 * other users, and that a second copy of the game reaches the first over a socket. Checks that
 * concern another user run in a forked child that switches to that user and reports back through
 * its exit status, as a failed expectation there would not reach the parent. The environment is
 * set before the fork, so that the child inherits it, and is put back by a scoped object. Without
 * root, the tests or cases that need a second user are skipped.
 */
#include "engine/core/log.h"
#include "engine/core/private_files.h"
#include "platform/folders.h"
#include "platform/running_copy.h"
#include "platform/sqlite_save_file.h"
#include "workbench/temporary_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

namespace bristlow {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Sets the variables for the test's length, and puts them back after.
class Environment {
public:
    // A null value unsets the variable. The old value is copied into a string before the change,
    // because setenv may invalidate what getenv returned. The names are kept as bare pointers and
    // must outlive the object; here they are literals.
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
        // nullopt means the variable was not set before, which differs from set but empty, so it
        // is removed again.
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
    // A null, empty or relative XDG value, such as "data" or "./state", falls back to the folder
    // under HOME. HOME is judged the same way: "ann" and the empty string give way to the home in
    // the password file.
    for (const auto& [home, dataHome, stateHome, data, state] : cases) {
        const Environment environment{{"HOME", home}, {"XDG_DATA_HOME", dataHome}, {"XDG_STATE_HOME", stateHome}};
        EXPECT_EQ(dataFolder(), data) << home << " " << (dataHome ? dataHome : "(unset)");
        EXPECT_EQ(stateFolder(), state) << home << " " << (stateHome ? stateHome : "(unset)");
    }
}

constexpr uid_t NOBODY = 65534;
/// No entry in the password file names this user.
constexpr uid_t NAMELESS = 4242;

/// Every mode the test asks for, as asked, until the end of the test, however it ends.
class NoMask {
public:
    NoMask() = default;
    NoMask(const NoMask&) = delete;
    NoMask& operator=(const NoMask&) = delete;
    ~NoMask() { umask(usual_); }

private:
    // The initializer itself clears the mask and keeps the old one. With a mask of 022, a mode of
    // 0777 would come out as 0755 and hide what was asked for.
    mode_t usual_ = umask(0);
};

/// Of where a link leads.
fs::perms permissionsOf(const fs::path& path)
{
    return fs::status(path).permissions();
}

/// A user that the password file does not name, apart from any other run of these tests: the shared /tmp holds the
/// folders it is given, and the game takes up again one that an earlier run left there.
uid_t namelessUser()
{
    // Process 25000 starts at 45000. symlink_status does not follow links, so a dangling link also
    // counts as a taken name.
    for (uid_t user = 40000 + static_cast<uid_t>(getpid()) % 20000;; ++user)
        if (!getpwuid(user) && !fs::exists(fs::symlink_status(fmt::format("/tmp/bristlow-{}", user))))
            return user;
}

/// In a process of its own, as that user. True if the check held; without root, it is run as this user.
bool asUser(uid_t user, const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group.
        if (geteuid() == 0 && (setgid(user) != 0 || setuid(user) != 0))
            _exit(2);
        // What it throws must not carry on with the tests in this process.
        try {
            // Leaving by _exit runs no exit handlers or flushes copied from the parent. Status 0
            // means that the check held, 1 that it failed, 2 that the user could not be switched
            // and 3 that it threw.
            _exit(check() ? 0 : 1);
        } catch (...) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Folders, WithoutAHomeTheFilesGoToAFolderOfThePlayersOwn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can be a user without a name";
    const uid_t user = namelessUser();
    const TemporaryFolder temporary;
    fs::permissions(temporary.path(), fs::perms::all | fs::perms::sticky_bit);
    const Environment environment{{"HOME", nullptr},
                                  {"XDG_DATA_HOME", nullptr},
                                  {"XDG_STATE_HOME", nullptr},
                                  {"TMPDIR", temporary.path().c_str()}};
    const fs::path own = temporary.path() / fmt::format("bristlow-{}", user);
    // Everything is asked inside the child, because the folder's name depends on the user. Saving
    // and loading again proves that the folder can be used, beyond being named.
    const auto savesIn = [&](const fs::path& folder) {
        return asUser(user, [&] {
            SqliteSaveFile save(dataFolder());
            save.commit({{"diamonds", 5}});
            return dataFolder() == folder / ".local/share/bristlow" &&
                   stateFolder() == folder / ".local/state/bristlow" && permissionsOf(folder) == fs::perms::owner_all &&
                   save.load().entries.size() == 1;
        });
    };
    EXPECT_TRUE(savesIn(own));

    // Another user made it first, where the player could have made folders inside.
    const fs::path theirs = temporary.path() / "theirs";
    const struct {
        const char* name;
        std::function<void()> make;
    } takenBefore[]{
        {"a folder", [&] { fs::create_directory(own); }},
        {"a link", [&] { fs::create_directory_symlink(theirs, own); }},
    };
    for (const auto& [name, make] : takenBefore) {
        SCOPED_TRACE(name);
        // remove_all on a link takes away the link and leaves its target. The "-1" folder goes as
        // well, or the game would take up the one left by the round before.
        fs::remove_all(own);
        fs::remove_all(own.string() + "-1");
        fs::create_directory(theirs);
        make();
        for (const fs::path& made : {own, theirs}) {
            fs::permissions(made, fs::perms::all);
            // In the link case, the permissions call follows own to theirs, while lchown changes
            // the link itself; so link and target both pass to the other user.
            ASSERT_EQ(lchown(made.c_str(), NOBODY, NOBODY), 0);
        }
        EXPECT_TRUE(savesIn(own.string() + "-1"));
        EXPECT_TRUE(fs::is_empty(theirs)) << "the game made something in another user's folder";
        fs::remove_all(theirs);
    }
    // Once the usual name is free again, the progress is still found where it is.
    fs::remove(own);
    EXPECT_TRUE(savesIn(own.string() + "-1"));
}

TEST(Folders, WithoutAHomeOrAUsableTemporaryFolderTheGameStillStarts)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can be a user without a name";
    const TemporaryFolder temporary;
    const fs::path file = temporary.path() / "a file";
    std::ofstream(file) << "not a folder";
    const uid_t user = namelessUser();
    const fs::path usual = fmt::format("/tmp/bristlow-{}", user);
    // None of these is usable: a relative path, an empty one, a missing one and a plain file. In
    // each case /tmp is used instead.
    for (const char* unusable : {"relative", "", "/no/such/folder", file.c_str()}) {
        SCOPED_TRACE(unusable);
        const Environment environment{
            {"HOME", nullptr}, {"XDG_DATA_HOME", nullptr}, {"XDG_STATE_HOME", nullptr}, {"TMPDIR", unusable}};
        EXPECT_TRUE(asUser(user, [&] { return dataFolder() == usual / ".local/share/bristlow"; }));
    }

    // Every name is taken: the save is refused and says why, and nothing is made in another user's folder.
    const Environment environment{
        {"HOME", nullptr}, {"XDG_DATA_HOME", nullptr}, {"XDG_STATE_HOME", nullptr}, {"TMPDIR", nullptr}};
    // The usual name and the sixteen with -1 to -16 added, seventeen in all, leave the game no
    // name to try.
    std::vector<fs::path> taken{usual};
    for (int other = 1; other <= 16; ++other)
        taken.push_back(fmt::format("{}-{}", usual.string(), other));
    for (const fs::path& folder : taken) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::all);
        ASSERT_EQ(lchown(folder.c_str(), NOBODY, NOBODY), 0);
    }
    EXPECT_TRUE(asUser(user, [&] {
        SqliteSaveFile save(dataFolder());
        const auto contents = save.load();
        return contents.unreadable && contents.unreadable->ends_with(" belongs to another user");
    }));
    for (const fs::path& folder : taken) {
        EXPECT_TRUE(fs::is_empty(folder)) << folder;
        fs::remove_all(folder);
    }
}

TEST(Folders, APrivateFolderIsThePlayersAloneOrRefused)
{
    const TemporaryFolder temporary;
    const fs::path top = temporary.path();
    // name doubles as the path below top, before sets the scene, and a null refusal means that the
    // folder must be accepted and end up as 0700.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> before;
        const char* refusal;
    } cases[]{
        {"new/and/nested", [](const fs::path&) {}, nullptr},
        {"open to all",
         [](const fs::path& folder) { fs::create_directory(folder), fs::permissions(folder, fs::perms::all); },
         nullptr},
        {"a link of the player's own",
         [&](const fs::path& folder) {
             fs::create_directory(top / "elsewhere");
             // Starts at 0744 and must be tightened to 0700 through the link, which permissionsOf
             // follows.
             fs::permissions(top / "elsewhere", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
             fs::create_directory_symlink(top / "elsewhere", folder);
         },
         nullptr},
        {"a link to a file",
         [&](const fs::path& folder) {
             std::ofstream(top / "a file") << "not a folder";
             fs::create_symlink(top / "a file", folder);
         },
         "is not a folder"},
        {"a link to nowhere", [&](const fs::path& folder) { fs::create_directory_symlink(top / "nowhere", folder); },
         "is a link that leads nowhere"},
        {"a link to a folder others may write",
         [&](const fs::path& folder) {
             // A plain folder open to all is tightened, but one that others may write is refused
             // when it is reached through a link.
             fs::create_directory(top / "open");
             fs::permissions(top / "open", fs::perms::all);
             fs::create_directory_symlink(top / "open", folder);
         },
         "other users may change"},
        {"a link to a folder in one others may write",
         [&](const fs::path& folder) {
             fs::create_directories(top / "shared/mine");
             fs::permissions(top / "shared", fs::perms::all);
             fs::create_directory_symlink(top / "shared/mine", folder);
         },
         "other users may change"},
        {"its group may write above/it",
         [](const fs::path& folder) {
             fs::create_directory(folder.parent_path());
             fs::permissions(folder.parent_path(), fs::perms::owner_all | fs::perms::group_all);
         },
         nullptr},
        {"others may write above/it",
         [](const fs::path& folder) {
             // The parent decides here: whoever may write in it could swap the folder for another.
             // A parent open to the group alone is accepted, as the case before shows.
             fs::create_directory(folder.parent_path());
             fs::permissions(folder.parent_path(), fs::perms::all);
         },
         "other users may change"},
        {"another user's",
         [](const fs::path& folder) {
             fs::create_directory(folder);
             // GTEST_SKIP returns from this lambda alone, so the loop asks IsSkipped and stops the
             // test there.
             if (lchown(folder.c_str(), NOBODY, NOBODY) != 0)
                 GTEST_SKIP() << "only root can give a folder away";
         },
         "belongs to another user"},
        {"a link of another user's",
         [&](const fs::path& folder) {
             fs::create_directory(top / "mine");
             fs::create_directory_symlink(top / "mine", folder);
             if (lchown(folder.c_str(), NOBODY, NOBODY) != 0)
                 GTEST_SKIP() << "only root can give a link away";
         },
         "is a link that belongs to another user"},
        {"a link to another user's folder",
         [&](const fs::path& folder) {
             fs::create_directory(top / "given away");
             fs::create_directory_symlink(top / "given away", folder);
             if (lchown((top / "given away").c_str(), NOBODY, NOBODY) != 0)
                 GTEST_SKIP() << "only root can give a folder away";
         },
         "belongs to another user"},
    };
    // Without it, a strict mask such as 077 would turn a requested 0777 into 0700, and the check
    // below would pass regardless.
    const NoMask noMask;
    for (const auto& [name, before, refusal] : cases) {
        SCOPED_TRACE(name);
        const fs::path folder = top / name;
        before(folder);
        // Those that need root come last.
        if (IsSkipped())
            break;
        const auto why = makePrivateFolder(folder);
        if (refusal) {
            ASSERT_TRUE(why);
            EXPECT_THAT(*why, testing::HasSubstr(refusal));
        } else {
            EXPECT_EQ(why, std::nullopt);
            EXPECT_EQ(permissionsOf(folder), fs::perms::owner_all);
        }
    }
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
    // This is 0644, so opening an existing file must also narrow its mode, down to 0600.
    fs::permissions(older,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    const NoMask noMask;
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
    // older exists by now, and O_EXCL together with O_CREAT makes the open fail for an existing
    // file.
    EXPECT_LT(openPrivately(older, O_WRONLY | O_CREAT | O_EXCL), 0) << "a draft is always new";
}

TEST(Folders, TheSaveAndTheLogGoThroughALinkOfThePlayersOwnAndNoOtherUsers)
{
    const TemporaryFolder temporary;
    const fs::path elsewhere = temporary.path() / "elsewhere";
    const fs::path link = temporary.path() / "link";
    fs::create_directory(elsewhere);
    fs::permissions(elsewhere, fs::perms::owner_all);
    fs::create_directory_symlink(elsewhere, link);
    // Run as the current user, since the child is wanted here for the log alone. The result says
    // that logging did not throw or crash; what was written is checked on disk.
    const auto logsALine = [&] {
        // The log's file stays with the process.
        return asUser(geteuid(), [&] {
            logToFile(link / "bristlow.log");
            logInfo("a line");
            return true;
        });
    };
    {
        SqliteSaveFile save(link);
        save.commit({{"diamonds", 5}});
        EXPECT_EQ(save.load().entries.size(), 1);
    }
    EXPECT_TRUE(logsALine());
    EXPECT_TRUE(fs::exists(elsewhere / "prefs.db"));
    EXPECT_GT(fs::file_size(elsewhere / "bristlow.log"), 0);

    for (const fs::path& kept : fs::directory_iterator(elsewhere))
        fs::remove(kept);
    // The link changes hands while elsewhere stays with the player, so the refusals below rest on
    // the link's owner.
    if (lchown(link.c_str(), NOBODY, NOBODY) != 0)
        GTEST_SKIP() << "only root can give a link away";
    {
        SqliteSaveFile save(link);
        const auto contents = save.load();
        ASSERT_TRUE(contents.unreadable);
        EXPECT_EQ(*contents.unreadable, link.string() + " is a link that belongs to another user");
        EXPECT_THROW(save.commit({{"diamonds", 5}}), std::runtime_error);
    }
    EXPECT_TRUE(logsALine());
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

/// Answers every second copy, until it is destroyed.
class RunningCopy {
public:
    explicit RunningCopy(const fs::path& dataFolder) : requests_(ComeForwardRequests::listen(dataFolder)) {}

private:
    // Declared before answering_, since the thread uses it as soon as it starts. On destruction
    // the order is reversed: the jthread is stopped and joined first, and the requests go after
    // it.
    std::unique_ptr<ComeForwardRequests> requests_;
    std::jthread answering_{[this](const std::stop_token& stop) {
        while (requests_ && !stop.stop_requested()) {
            if (requests_->arrived())
                requests_->answer();
            std::this_thread::sleep_for(5ms);
        }
    }};
};

TEST(RunningCopy, ASecondCopyFindsItHoweverTheFolderIsSpelt)
{
    const TemporaryFolder temporary;
    const fs::path runtime = temporary.path() / "runtime";
    const fs::path data = temporary.path() / "data";
    for (const fs::path& folder : {runtime, data}) {
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all);
    }
    fs::create_directory_symlink(data, temporary.path() / "link");
    const Environment environment{{"XDG_RUNTIME_DIR", runtime.c_str()}};
    // Made after environment and so destroyed before it, which ends the thread before the
    // variables change again.
    const RunningCopy running(data);
    // The same folder in five spellings: plain, with a dot, by way of its parent, with a trailing
    // slash and through a link.
    for (const fs::path& spelling : {data, data / ".", data / "../data", data / "", temporary.path() / "link"})
        EXPECT_TRUE(askRunningCopyToComeForward(spelling)) << spelling;
}

/// The first byte that a program of root's hears back from the socket, once it is there.
char replyToRoot(const fs::path& socket)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
    // The listening process may not have made its socket yet, so this tries for about a minute:
    // 6000 times 10 ms.
    for (int tries = 0; connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0;) {
        if (++tries == 6000)
            return 0;
        std::this_thread::sleep_for(10ms);
    }
    char reply = 0;
    pollfd answer{descriptor, POLLIN, 0};
    // Zero stands for silence: no answer within ten seconds, or a connection closed without a
    // byte.
    if (poll(&answer, 1, 10000) == 1 && recv(descriptor, &reply, 1, 0) != 1)
        reply = 0;
    close(descriptor);
    return reply;
}

TEST(RunningCopy, AnotherUsersProgramIsNotAnswered)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can reach another user's socket";
    const TemporaryFolder temporary;
    // Others may pass through this folder but not list it; without that, the nameless user could
    // not reach data.
    fs::permissions(temporary.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path data = temporary.path() / "data";
    fs::create_directory(data);
    fs::permissions(data, fs::perms::owner_all);
    ASSERT_EQ(lchown(data.c_str(), NAMELESS, NAMELESS), 0);
    const Environment environment{{"XDG_RUNTIME_DIR", nullptr}};
    // The running copy, as that user, ends once it has answered.
    const pid_t running = fork();
    if (running == 0) {
        if (setgid(NAMELESS) != 0 || setuid(NAMELESS) != 0)
            _exit(2);
        const auto requests = ComeForwardRequests::listen(data);
        // Gives up after about a minute, 12000 waits of 5 ms, so a failing test does not leave the
        // child running.
        for (int tries = 0; requests && tries < 12000; ++tries) {
            if (requests->arrived()) {
                requests->answer();
                _exit(0);
            }
            std::this_thread::sleep_for(5ms);
        }
        _exit(1);
    }
    // Root asks first, while the copy is still listening: an answer to it would end the child, and
    // the owner's own request would then find nobody.
    EXPECT_EQ(replyToRoot(data / "bristlow.socket"), 0);
    EXPECT_TRUE(asUser(NAMELESS, [&] { return askRunningCopyToComeForward(data); }));
    int status = 0;
    waitpid(running, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace bristlow
