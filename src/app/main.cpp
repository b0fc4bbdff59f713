// The game: puts the Linux ports under the engine, and runs it.
#include "app/memory_give_back.h"
#include "app/start_up.h"
#include "app/version.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "foundation/localization/localization_manager.h"
#include "platform/display/sdl_display.h"
#include "platform/folders.h"
#include "platform/graphics/pango_typesetter.h"
#include "platform/graphics/picture_cache.h"
#include "platform/graphics/picture_worker.h"
#include "platform/linux_device.h"
#include "platform/nettle_cipher.h"
#include "platform/sdl_audio.h"
#include "platform/services/desktop_services.h"
#include "platform/sqlite_save_file.h"
#include "platform/start_up_message.h"
#include "services/dialogs/save_file_notices.h"

#include <CLI/CLI.hpp>

#include <future>
#include <random>

namespace bristlow {
namespace {

Ports desktopPorts()
{
    Ports ports;
    // First, so that a second copy of the game is turned away before it opens a window.
    ports.saveFile = std::make_shared<SqliteSaveFile>(dataFolder());
    // The fonts load while the window opens.
    auto typesetter = std::async(std::launch::async, makePangoTypesetter);
    // Pictures come from the cache; those it lacks are drawn by a child, so that the drawing library is never ours.
    // Made before the window, so that on a first start the child gets ready while the window opens. The character's
    // expressions are drawn ahead, so that the child, gone by then, is not started again for each as it first shows.
    ports.pictures = makePictureCache(
        cacheFolder() / "pictures", gameVersion(), [] { return makeWorkerPictures(picturesProgram()); },
        picturesAlike());
    ports.display = makeSdlDisplay(WindowKind::ON_SCREEN, ComeForwardRequests::listen(dataFolder()));
    ports.typesetter = typesetter.get();
    ports.audio = makeSdlAudio();
    ports.device = std::make_shared<LinuxDevice>(gameVersion());
    ports.cipher = makeNettleCipher();
    ports.services = makeDesktopServices(dataFolder(), stateFolder());
    return ports;
}

struct FreedMemory final : Trackable {};

/// True when the game should start again, on a save file that could not be read before.
bool playSession(const Ports& ports)
{
    Engine engine(ports);
    startGame();
    const FreedMemory freed;
    keepGivingMemoryBack(freed);
    bool startAgain = false;
    SaveFileNotices::startAgain = [&] {
        startAgain = true;
        Application::quit();
    };
    engine.runUntilQuit();
    SaveFileNotices::startAgain = nullptr;
    return startAgain;
}

void play()
{
    logToFile(stateFolder() / "bristlow.log");
    Random::seed(std::random_device()());
    const Ports ports = desktopPorts();
    while (playSession(ports))
        logInfo("Starting again on the saved progress");
}

/// The running copy comes forward, and this one ends quietly. Where it cannot, a box says so, for a game launched from
/// a menu that only wrote to standard error would seem to do nothing; the box goes when the running copy ends.
int turnAwaySecondCopy(const SaveFileInUse& error)
{
    if (askRunningCopyToComeForward(dataFolder())) {
        logInfo("{}: it has come forward", error.what());
        return 0;
    }
    writeLog(LogLevel::ERROR, error.what());
    const auto text = [](std::string_view key) { return LocalizationManager::getLocalizedText(EnglishLanguage, key); };
    logInfo("Telling the player: {}", text("saveFile.inUse"));
    showStartUpMessage(text("saveFile.inUse"), text("saveFile.inUse.detail"),
                       [] { return isRunningCopyThere(saveLockIn(dataFolder())); });
    return 1;
}

int run(int argc, char** argv)
{
    CLI::App options("Bristlow: swipe the row or column that fits the rule, and grow a moustache.", "bristlow");
    options.set_version_flag("--version", std::string("Bristlow ") + gameVersion());
    bool postReminders = false;
    options.add_flag("--post-reminders", postReminders, "Post the reminders that are due, and exit");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // One status for any mistake on the command line, as the manual page says, in place of the library's own.
        return options.exit(error) == 0 ? 0 : 2;
    }
    if (postReminders)
        return postDesktopReminders(dataFolder()) ? 0 : 1;
    play();
    return 0;
}

} // namespace
} // namespace bristlow

int main(int argc, char** argv)
{
    try {
        return bristlow::run(argc, argv);
    } catch (const bristlow::SaveFileInUse& error) {
        return bristlow::turnAwaySecondCopy(error);
    } catch (const std::exception& error) {
        bristlow::writeLog(bristlow::LogLevel::ERROR, error.what());
        return 1;
    }
}
