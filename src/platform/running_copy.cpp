#include "platform/running_copy.h"

#include "engine/core/log.h"
#include "engine/core/private_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

/// A running copy that is busy drawing or asleep in the background answers within a second.
constexpr int ANSWER_WAIT_MS = 3000;
constexpr char ANSWER = '+';

/// Stable from build to build, unlike std::hash, so that an older copy is found by a newer one.
std::uint64_t fingerprint(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char each : text)
        hash = (hash ^ static_cast<unsigned char>(each)) * 1099511628211ULL;
    return hash;
}

/// However the folder is spelt or reached, so that every copy that uses it meets at one socket.
std::string spellingOfRecord(const fs::path& folder)
{
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(folder, error), error);
    return error ? folder.string() : canonical.string();
}

/// The runtime folder is the user's own and goes with the session; failing it, the data folder.
std::optional<sockaddr_un> socketAddress(const fs::path& dataFolder)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    fs::path socket;
    if (runtime && *runtime && !whyNotPrivate(runtime))
        socket = fs::path(runtime) / fmt::format("bristlow-{:016x}.socket", fingerprint(spellingOfRecord(dataFolder)));
    else if (!whyNotPrivate(dataFolder))
        socket = dataFolder / "bristlow.socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket.empty() || socket.native().size() >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, socket.c_str(), socket.native().size());
    return address;
}

int openSocket()
{
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

bool isOurOwn(int connection)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

} // namespace

std::unique_ptr<ComeForwardRequests> ComeForwardRequests::listen(const fs::path& dataFolder)
{
    const auto address = socketAddress(dataFolder);
    if (!address)
        return nullptr;
    const int descriptor = openSocket();
    if (descriptor < 0)
        return nullptr;
    // The save's lock is ours, so a socket left here is one that a copy now ended left behind.
    unlink(address->sun_path);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        ::listen(descriptor, 4) != 0 || fcntl(descriptor, F_SETFL, O_NONBLOCK) != 0) {
        logWarning("A second copy of the game will not find this one: {}", std::strerror(errno));
        close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<ComeForwardRequests>(new ComeForwardRequests(descriptor, address->sun_path));
}

ComeForwardRequests::ComeForwardRequests(int descriptor, fs::path socket)
    : descriptor_(descriptor), socket_(std::move(socket))
{
}

ComeForwardRequests::~ComeForwardRequests()
{
    answer();
    close(descriptor_);
    unlink(socket_.c_str());
}

bool ComeForwardRequests::arrived()
{
    for (int connection; (connection = accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        if (!isOurOwn(connection)) {
            close(connection);
            continue;
        }
        answer();
        asking_ = connection;
        logInfo("A second copy of the game asks this one to come forward");
        return true;
    }
    return false;
}

void ComeForwardRequests::answer()
{
    if (asking_ < 0)
        return;
    // The asker may have given up waiting; that costs nothing here.
    [[maybe_unused]] const auto sent = send(asking_, &ANSWER, 1, MSG_NOSIGNAL);
    close(std::exchange(asking_, -1));
}

bool askRunningCopyToComeForward(const fs::path& dataFolder)
{
    const auto address = socketAddress(dataFolder);
    if (!address)
        return false;
    const int descriptor = openSocket();
    if (descriptor < 0)
        return false;
    char reply = 0;
    pollfd answer{descriptor, POLLIN, 0};
    const bool isForward = connect(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
                           poll(&answer, 1, ANSWER_WAIT_MS) == 1 && recv(descriptor, &reply, 1, 0) == 1 &&
                           reply == ANSWER;
    close(descriptor);
    return isForward;
}

bool isRunningCopyThere(const fs::path& lock)
{
    const int descriptor = open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool isHeld = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return isHeld;
}

} // namespace bristlow
