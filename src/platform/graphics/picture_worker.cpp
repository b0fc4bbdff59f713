#include "platform/graphics/picture_worker.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/graphics/rsvg_pictures.h"
#include "platform/whole_transfer.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace bristlow {
namespace {

/// Long enough that the pictures of a first game, which come a few at a time as its expressions and screens first show,
/// find the child still there: a child started again holds up its frame for 15-25 ms. Short enough that it is gone a
/// while after the last picture that the cache did not have.
constexpr int IDLE_MILLISECONDS = 120'000;
constexpr std::uint32_t LONGEST_PATH = 4096;
constexpr int LARGEST_SIDE = 16384;
/// A fresh child is tried once before the pictures are drawn here.
constexpr int ATTEMPTS = 2;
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

bool validSides(std::int32_t width, std::int32_t height)
{
    return width > 0 && height > 0 && width <= LARGEST_SIDE && height <= LARGEST_SIDE;
}

class WorkerPictures : public Pictures {
public:
    /// The child starts at once, so that it loads while the game does.
    explicit WorkerPictures(std::filesystem::path program) : program_(std::move(program)) { start(); }
    WorkerPictures(const WorkerPictures&) = delete;
    WorkerPictures& operator=(const WorkerPictures&) = delete;
    ~WorkerPictures() override { stop(); }

    std::optional<Vec2> sizeOf(const std::filesystem::path& svg) override
    {
        for (int attempt = 0; attempt < ATTEMPTS && !here_; ++attempt) {
            SizeReply reply;
            if (ask({Ask::SIZE, 0, 0, 0}, svg) && receiveAll(socket_, &reply, sizeof reply))
                return reply.known ? std::optional(Vec2{reply.width, reply.height}) : std::nullopt;
            stop();
        }
        return drawnHere().sizeOf(svg);
    }

    Bitmap rasterize(const std::filesystem::path& svg, int width, int height) override
    {
        for (int attempt = 0; attempt < ATTEMPTS && !here_ && validSides(width, height); ++attempt) {
            PixelsReply reply;
            Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
            if (ask({Ask::PIXELS, width, height, 0}, svg) && receiveAll(socket_, &reply, sizeof reply) &&
                reply.width == width && reply.height == height &&
                receiveAll(socket_, bitmap.pixels.data(), bitmap.pixels.size() * sizeof(std::uint32_t)))
                return bitmap;
            stop();
        }
        return drawnHere().rasterize(svg, width, height);
    }

    void save(const Bitmap& bitmap, const std::filesystem::path& file) override { savePicture(bitmap, file); }

private:
    bool ask(Request request, const std::filesystem::path& svg)
    {
        const std::string& path = svg.native();
        if (path.size() > LONGEST_PATH || !start())
            return false;
        request.pathLength = static_cast<std::uint32_t>(path.size());
        return sendAll(socket_, &request, sizeof request) && sendAll(socket_, path.data(), path.size());
    }

    /// A child that went idle has ended; another is started.
    bool start()
    {
        if (reaper_.joinable() && !ended_)
            return true;
        stop();
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        std::string name = program_.filename().string();
        char* arguments[] = {name.data(), nullptr};
        pid_t child = 0;
        const int failed = posix_spawn(&child, program_.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        socket_ = ends[0];
        if (failed) {
            logWarning("Cannot start {} to draw pictures: {}", program_.string(), std::strerror(failed));
            stop();
            return false;
        }
        // Reaped as soon as it ends, so that a child gone idle leaves nothing behind.
        ended_ = false;
        reaper_ = std::thread([this, child] {
            waitpid(child, nullptr, 0);
            ended_ = true;
        });
        return true;
    }

    /// A child still at work ends once it finds its socket closed.
    void stop()
    {
        if (socket_ >= 0)
            close(socket_);
        socket_ = -1;
        if (reaper_.joinable())
            reaper_.join();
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
    int socket_ = -1;
    std::thread reaper_;
    std::atomic<bool> ended_ = false;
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

std::shared_ptr<Pictures> makeWorkerPictures(std::filesystem::path program)
{
    return std::make_shared<WorkerPictures>(std::move(program));
}

int servePictures(int socket)
{
    const auto pictures = makeRsvgPictures();
    pollfd waiting{socket, POLLIN, 0};
    while (poll(&waiting, 1, IDLE_MILLISECONDS) > 0)
        if (!answer(socket, *pictures))
            break;
    return 0;
}

} // namespace bristlow
