#include "platform/start_up_message.h"

#include <SDL_messagebox.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace bristlow {
namespace {

constexpr auto LOOK_AGAIN = std::chrono::milliseconds(200);

bool show(const std::string& title, const std::string& text)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

/// The whole group goes at once: the library's own process has no other way to hear of it.
void endTheGroup(int)
{
    kill(0, SIGKILL);
}

/// In the box's process: it is told when the game ends, however it ends, and takes the group with it.
void endWithTheGame(pid_t game)
{
    // Never the game's own group, which may hold the shell that started it.
    if (setpgid(0, 0) == 0)
        signal(SIGTERM, endTheGroup);
    // Sent when the thread that forked ends, which is the game's main one.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The game may have ended before it could be heard.
    if (getppid() != game)
        _exit(1);
}

} // namespace

bool showStartUpMessage(const std::string& title, const std::string& text, const std::function<bool()>& isStillTrue)
{
    if (!isStillTrue)
        return show(title, text);
    // The box waits for the player in a process of its own, so that this one can take it away. A group of its own,
    // for the library may show the box from a process of its own as well.
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box < 0)
        return show(title, text);
    if (box == 0) {
        endWithTheGame(game);
        _exit(show(title, text) ? 0 : 1);
    }
    setpgid(box, box);
    for (;;) {
        int status = 0;
        if (waitpid(box, &status, WNOHANG) == box)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!isStillTrue()) {
            kill(-box, SIGTERM);
            waitpid(box, &status, 0);
            return true;
        }
        std::this_thread::sleep_for(LOOK_AGAIN);
    }
}

} // namespace bristlow
