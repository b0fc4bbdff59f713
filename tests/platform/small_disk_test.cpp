// Long bot runs on a save that has little room to grow. Mounting a small disk takes root; elsewhere this skips.
#include "app/start_up.h"
#include "platform/sqlite_save_file.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"
#include "workbench/play/play_command.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <iostream>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t DISK_BYTES = 4 << 20;
/// Too little for the log beside the save: it is kept with a journal instead.
constexpr std::uintmax_t LEFT_FREE = 128 << 10;
/// About what a long-played profile holds.
constexpr int FILLER_KEYS = 1200;
constexpr int FILLER_VALUE_BYTES = 100;

// f_bavail counts the blocks open to unprivileged writers in units of f_frsize, so multiplying by
// f_bsize could give a wrong size.
std::uintmax_t freeBytes(const fs::path& folder)
{
    struct statvfs disk {};
    statvfs(folder.c_str(), &disk);
    return disk.f_bavail * disk.f_frsize;
}

// Adds up the entries directly inside the folder and does not descend. The ballast lies outside
// the save's folder and stays out of the sum.
std::uintmax_t bytesIn(const fs::path& folder)
{
    std::uintmax_t total = 0;
    for (const auto& file : fs::directory_iterator(folder))
        total += file.file_size();
    return total;
}

/// Grows until the disk is full, or until only so much is left.
void fillDisk(const fs::path& file, std::uintmax_t leave = 0)
{
    // Appending lets a second call go on where the first stopped: SetUp leaves 128 KB free, and
    // the test later calls again with nothing to leave.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    // The room is checked before each block of 4096 bytes, so slightly less than asked may be
    // left. A failing write ends the loop too.
    while (freeBytes(file.parent_path()) > leave && write(descriptor, block.data(), block.size()) > 0) {
    }
    close(descriptor);
}

class SmallDisk : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip returns from here with mounted_ still false, so TearDown has nothing to unmount.
        if (mount("tmpfs", disk_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                  fmt::format("size={},mode=0700", DISK_BYTES).c_str()) != 0)
            GTEST_SKIP() << "cannot mount a small disk here: " << std::strerror(errno);
        mounted_ = true;
        std::vector<SaveFile::Change> filler;
        for (int key = 0; key < FILLER_KEYS; ++key)
            filler.push_back({fmt::format("filler {}", key), std::string(FILLER_VALUE_BYTES, 'f')});
        // The temporary closes at the end of the statement, before the ballast is written. In the
        // other order, 120,000 bytes of values with their keys and index would have to fit into
        // the last 131,072.
        SqliteSaveFile(folder).commit(filler);
        fillDisk(ballast, LEFT_FREE);
    }

    void TearDown() override
    {
        // Detaching works even while a file there is still open, and it comes before disk_ is
        // destroyed with the fixture.
        if (mounted_)
            umount2(disk_.path().c_str(), MNT_DETACH);
    }

    /// Games played to their end, as the save file has them.
    int gamesSaved(Simulation& simulation)
    {
        // The count follows a restart, as statistics still in memory would hide a game that was
        // not saved.
        simulation.restartEngine();
        startManagers();
        return StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalGamesPlayed();
    }

    // Declared first, since folder and ballast are built from its path.
    TemporaryFolder disk_;
    bool mounted_ = false;
    const fs::path folder = disk_.path() / "bristlow";
    const fs::path ballast = disk_.path() / "ballast";
};

TEST_F(SmallDisk, EveryGameIsSavedAndNothingIsLostWhenTheDiskFillsAndIsFreedAgain)
{
    constexpr int GAMES = 16;
    constexpr int GAMES_ON_A_FULL_DISK = 3;
    const PlayOptions options{.mode = GAME_MODE::BURST_MODE, .bot = "sloppy", .games = GAMES};
    Simulation simulation({.dataFolder = folder});
    startManagers();
    const int played = playGames(simulation, options).games;
    // Measured before gamesSaved restarts the engine, with the side files as play left them.
    const std::uintmax_t dataBytes = fs::file_size(folder / "prefs.db");
    const std::uintmax_t allBytes = bytesIn(folder);
    EXPECT_LE(allBytes, 2 * dataBytes) << "the save and its side files";
    const int saved = gamesSaved(simulation);
    std::cout << "Of " << played << " games on a disk with " << (LEFT_FREE >> 10) << " KB free, " << saved
              << " were saved. The save takes " << (dataBytes >> 10) << " KB, with its side files " << (allBytes >> 10)
              << " KB\n";
    EXPECT_EQ(saved, played);

    fillDisk(ballast);
    const int playedOnAFullDisk =
        playGames(simulation, {.mode = options.mode, .bot = options.bot, .games = GAMES_ON_A_FULL_DISK}).games;
    // Emptying the ballast gives the room back, and the short run lets the engine go on before the
    // count. With 16 games saved before and 3 played on the full disk, 19 are expected.
    fs::resize_file(ballast, 0);
    simulation.run(5);
    EXPECT_EQ(gamesSaved(simulation), saved + playedOnAFullDisk);
    EXPECT_THAT(simulation.errors, testing::IsEmpty());
}

} // namespace
} // namespace bristlow
