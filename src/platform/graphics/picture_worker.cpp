#include "platform/graphics/picture_worker.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/graphics/rsvg_pictures.h"
#include "platform/whole_transfer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace bristlow {

/// A cold start of the child and its first answer take 12-19 ms here, a picture of 1440 x 1440 pixels 6-50 ms, one of
/// 4096 x 4096 210-310 ms (18 ms a million pixels), all with a load of 11 on fifteen cores. Half a second is over ten
/// times what the pictures of a large screen take, and holds up a frame briefly enough when the child is stopped or
/// hung; the allowance for each million pixels lets a healthy child draw the largest sides asked for. A child that
/// failed twice running is left five seconds, then twice as long each time, to at most five minutes.
///
/// The child holds 20 MB while it stays. On a first start the opening's pictures come in its first five seconds and a
/// game's in its first nine, no two of them three seconds apart, and what a later animation shows there (the
/// character's other expressions, at the half size a mouth swaps in from too, and the lid of his first blink) is drawn
/// ahead: six idle seconds spare those a child started again, which holds up its frame for 12-25 ms, and have it gone
/// soon after, while the player looks at the opening or plays on. A screen first shown later with pictures the opening
/// lacks starts it again.
const WorkerTimes WORKER_TIMES{.reply = std::chrono::milliseconds(500),
                               .replyPerMegapixel = std::chrono::milliseconds(50),
                               .firstRetry = std::chrono::seconds(5),
                               .longestRetry = std::chrono::minutes(5),
                               .idle = std::chrono::seconds(6)};

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t LONGEST_PATH = 4096;
constexpr int LARGEST_SIDE = 16384;
/// A fresh child is tried once before the pictures are drawn here, unless the one before it failed that way too.
constexpr int ATTEMPTS = 2;
/// How long a child is given to leave by itself once its socket is closed, so that one at work ends as it would.
constexpr auto LEAVING = std::chrono::milliseconds(100);
constexpr const char* PICTURES_PROGRAM = "bristlow-pictures";
/// Where it is installed, under the prefix that holds the running program's folder.
constexpr const char* INSTALLED_FOLDER = BRISTLOW_PICTURES_FOLDER;

enum class Ask : std::uint32_t { SIZE, PIXELS };

struct Request {
    Ask ask = Ask::SIZE;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t pathLength = 0;
};

struct SizeReply {
    std::uint32_t known = 0;
    float width = 0;
    float height = 0;
};

struct PixelsReply {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

bool sendAll(int socket, const void* data, std::size_t length)
{
    return transferWhole(static_cast<const char*>(data), length, [socket](const char* bytes, std::size_t left) {
        return send(socket, bytes, left, MSG_NOSIGNAL);
    });
}

bool receiveAll(int socket, void* data, std::size_t length)
{
    return transferWhole(static_cast<char*>(data), length,
                         [socket](char* bytes, std::size_t left) { return recv(socket, bytes, left, 0); });
}

/// True once the socket can move bytes in `events`; false when the deadline came first.
bool readyBy(int socket, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd waiting{socket, events, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

/// Moves the whole buffer before the deadline, or fails: a child that is stopped or hung holds up no frame past it.
template <typename Byte, typename Step>
bool transferBy(Clock::time_point deadline, int socket, short events, Byte* bytes, std::size_t length, Step step)
{
    return transferWhole(bytes, length, [&](Byte* at, std::size_t left) -> ssize_t {
        for (;;) {
            if (!readyBy(socket, events, deadline)) {
                errno = ETIMEDOUT;
                return -1;
            }
            const ssize_t moved = step(at, left);
            if (moved >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                return moved;
        }
    });
}

bool sendBy(Clock::time_point deadline, int socket, const void* data, std::size_t length)
{
    return transferBy(deadline, socket, POLLOUT, static_cast<const char*>(data), length,
                      [socket](const char* bytes, std::size_t left) {
                          return send(socket, bytes, left, MSG_NOSIGNAL | MSG_DONTWAIT);
                      });
}

bool receiveBy(Clock::time_point deadline, int socket, void* data, std::size_t length)
{
    return transferBy(deadline, socket, POLLIN, static_cast<char*>(data), length,
                      [socket](char* bytes, std::size_t left) { return recv(socket, bytes, left, MSG_DONTWAIT); });
}

/// What the child is never asked for, which is no fault of its own.
bool askable(const std::filesystem::path& svg)
{
    return svg.native().size() <= LONGEST_PATH;
}

bool validSides(std::int32_t width, std::int32_t height)
{
    return width > 0 && height > 0 && width <= LARGEST_SIDE && height <= LARGEST_SIDE;
}

/// One run of the pictures' program, with the game's end of its socket. Reaped as soon as it ends, so that a child
/// gone idle leaves nothing behind; killed only while it is still ours to signal, never a process that took its pid.
class Child {
public:
    Child(pid_t pid, int socket) : pid_(pid), socket_(socket), reaper_([this] { reap(); }) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    /// A child still at work ends once it finds its socket closed; one that does not, soon after, is killed.
    ~Child()
    {
        close(socket_);
        {
            std::unique_lock lock(mutex_);
            if (!gone_.wait_for(lock, LEAVING, [this] { return ended_; }))
                ::kill(pid_, SIGKILL);
        }
        reaper_.join();
    }

    int socket() const { return socket_; }

    bool ended()
    {
        const std::lock_guard lock(mutex_);
        return ended_;
    }

    /// Also when it is stopped, and whatever it was doing.
    void kill()
    {
        const std::lock_guard lock(mutex_);
        if (!ended_)
            ::kill(pid_, SIGKILL);
    }

private:
    void reap()
    {
        // Waited for without reaping, so that the pid stays this child's until the lock is held.
        siginfo_t info{};
        while (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        const std::lock_guard lock(mutex_);
        waitpid(pid_, nullptr, 0);
        ended_ = true;
        gone_.notify_all();
    }

    const pid_t pid_;
    const int socket_;
    std::mutex mutex_;
    std::condition_variable gone_;
    bool ended_ = false;
    std::thread reaper_;
};

class WorkerPictures : public Pictures {
public:
    /// The child starts at once, so that it loads while the game does.
    WorkerPictures(std::filesystem::path program, WorkerTimes times) : program_(std::move(program)), times_(times)
    {
        start();
    }

    std::optional<Vec2> sizeOf(const std::filesystem::path& svg) override
    {
        SizeReply reply;
        if (askable(svg) && served({Ask::SIZE, 0, 0, 0}, svg, [&](Clock::time_point deadline) {
                return receiveBy(deadline, child_->socket(), &reply, sizeof reply);
            }))
            return reply.known ? std::optional(Vec2{reply.width, reply.height}) : std::nullopt;
        return drawnHere().sizeOf(svg);
    }

    Bitmap rasterize(const std::filesystem::path& svg, int width, int height) override
    {
        if (!askable(svg) || !validSides(width, height))
            return drawnHere().rasterize(svg, width, height);
        Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
        if (served({Ask::PIXELS, width, height, 0}, svg, [&](Clock::time_point deadline) {
                PixelsReply reply;
                return receiveBy(deadline, child_->socket(), &reply, sizeof reply) && reply.width == width &&
                       reply.height == height &&
                       receiveBy(deadline, child_->socket(), bitmap.pixels.data(),
                                 bitmap.pixels.size() * sizeof(std::uint32_t));
            }))
            return bitmap;
        return drawnHere().rasterize(svg, width, height);
    }

    void save(const Bitmap& bitmap, const std::filesystem::path& file) override { savePicture(bitmap, file); }

private:
    /// True once `receive` had the whole reply before the deadline. A child that failed is killed there and then, for
    /// what it sends later would be taken for the next reply.
    template <typename Receive>
    bool served(Request request, const std::filesystem::path& svg, Receive receive)
    {
        if (Clock::now() < retryAt_)
            return false;
        for (int attempt = 0; attempt < (failures_ == 0 ? ATTEMPTS : 1); ++attempt) {
            const auto patience = patienceFor(request);
            const auto deadline = Clock::now() + patience;
            if (ask(request, svg, deadline) && receive(deadline)) {
                failures_ = 0;
                leavesAt_ = leavingAfter();
                return true;
            }
            if (child_) {
                if (Clock::now() >= deadline)
                    logWarning("The pictures' child gave no answer within {} ms, and is ended", patience.count());
                else
                    logWarning("The pictures' child answered wrongly or went, and is ended");
                child_->kill();
                child_.reset();
            }
        }
        const std::chrono::milliseconds wait = std::min<std::chrono::milliseconds>(
            times_.longestRetry, times_.firstRetry * (1 << std::min(failures_, 20)));
        ++failures_;
        retryAt_ = Clock::now() + wait;
        logInfo("The pictures' child is tried again in {} s", std::chrono::ceil<std::chrono::seconds>(wait).count());
        return false;
    }

    std::chrono::milliseconds patienceFor(const Request& request) const
    {
        const long long pixels = static_cast<long long>(request.width) * request.height;
        return times_.reply + times_.replyPerMegapixel * pixels / 1'000'000;
    }

    bool ask(Request request, const std::filesystem::path& svg, Clock::time_point deadline)
    {
        const std::string& path = svg.native();
        if (!start())
            return false;
        request.pathLength = static_cast<std::uint32_t>(path.size());
        return sendBy(deadline, child_->socket(), &request, sizeof request) &&
               sendBy(deadline, child_->socket(), path.data(), path.size());
    }

    /// Somewhat before the child's own count of its idle time is up, for its count started before the game heard its
    /// last reply.
    Clock::time_point leavingAfter() const { return Clock::now() + times_.idle * 9 / 10; }

    /// A child that went idle has ended, or is about to and is let go; another is started. Never asked of one that is
    /// just leaving, which would be taken for a failure.
    bool start()
    {
        if (child_ && !child_->ended() && Clock::now() < leavesAt_)
            return true;
        child_.reset();
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        std::string name = program_.filename().string();
        std::string idle = std::to_string(times_.idle.count());
        char* arguments[] = {name.data(), idle.data(), nullptr};
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, program_.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (failed) {
            logWarning("Cannot start {} to draw pictures: {}", program_.string(), std::strerror(failed));
            close(ends[0]);
            return false;
        }
        child_ = std::make_unique<Child>(pid, ends[0]);
        leavesAt_ = leavingAfter();
        return true;
    }

    Pictures& drawnHere()
    {
        if (!here_) {
            logInfo("The pictures are drawn in the game's own process");
            here_ = makeRsvgPictures();
        }
        return *here_;
    }

    std::filesystem::path program_;
    WorkerTimes times_;
    std::unique_ptr<Child> child_;
    Clock::time_point leavesAt_;
    int failures_ = 0;
    Clock::time_point retryAt_;
    std::shared_ptr<Pictures> here_;
};

bool answer(int socket, Pictures& pictures)
{
    Request request;
    if (!receiveAll(socket, &request, sizeof request) || request.pathLength > LONGEST_PATH)
        return false;
    std::string path(request.pathLength, '\0');
    if (!receiveAll(socket, path.data(), path.size()))
        return false;
    if (request.ask == Ask::SIZE) {
        const auto size = pictures.sizeOf(path);
        const SizeReply reply{size.has_value(), size ? size->x : 0, size ? size->y : 0};
        return sendAll(socket, &reply, sizeof reply);
    }
    if (request.ask != Ask::PIXELS || !validSides(request.width, request.height))
        return false;
    const Bitmap bitmap = pictures.rasterize(path, request.width, request.height);
    const PixelsReply reply{bitmap.width, bitmap.height};
    return sendAll(socket, &reply, sizeof reply) &&
           sendAll(socket, bitmap.pixels.data(), bitmap.pixels.size() * sizeof(std::uint32_t));
}

} // namespace

std::filesystem::path picturesProgram()
{
    const auto folder = programFolder();
    const auto beside = folder / PICTURES_PROGRAM;
    std::error_code ignored;
    return std::filesystem::is_regular_file(beside, ignored)
               ? beside
               : folder.parent_path() / INSTALLED_FOLDER / PICTURES_PROGRAM;
}

std::shared_ptr<Pictures> makeWorkerPictures(std::filesystem::path program, WorkerTimes times)
{
    return std::make_shared<WorkerPictures>(std::move(program), times);
}

int servePictures(int socket, std::span<char* const> arguments)
{
    int idle = static_cast<int>(WORKER_TIMES.idle.count());
    if (arguments.size() > 1) {
        const std::string_view given = arguments[1];
        if (int asked = 0;
            std::from_chars(given.data(), given.data() + given.size(), asked).ec == std::errc{} && asked > 0)
            idle = asked;
    }
    const auto pictures = makeRsvgPictures();
    pollfd waiting{socket, POLLIN, 0};
    while (poll(&waiting, 1, idle) > 0)
        if (!answer(socket, *pictures))
            break;
    return 0;
}

} // namespace bristlow
