// Lets a second copy of the game bring the running one forward in place of starting: the running copy listens on a
// socket that only its own user can reach, and answers once it has raised its window.
#pragma once

#include <filesystem>
#include <memory>

namespace bristlow {

class ComeForwardRequests {
public:
    /// For the saved progress in this folder. None where no socket can be made: a second copy then says so in a box.
    static std::unique_ptr<ComeForwardRequests> listen(const std::filesystem::path& dataFolder);
    ComeForwardRequests(const ComeForwardRequests&) = delete;
    ComeForwardRequests& operator=(const ComeForwardRequests&) = delete;
    ~ComeForwardRequests();

    /// Whether a second copy has asked since the last call. Never waits. Call `answer` once the window is forward.
    bool arrived();
    void answer();

private:
    ComeForwardRequests(int descriptor, std::filesystem::path socket);

    int descriptor_;
    int asking_ = -1;
    std::filesystem::path socket_;
};

/// From a second copy: true once the copy that uses this folder has brought its window forward.
bool askRunningCopyToComeForward(const std::filesystem::path& dataFolder);
/// Whether a copy of the game still holds this lock on its saved progress (`saveLockIn`).
bool isRunningCopyThere(const std::filesystem::path& lock);

} // namespace bristlow
