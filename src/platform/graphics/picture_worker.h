// Draws pictures in a child process, so that librsvg and all it pulls in stay out of the game's memory. The child
// goes once it has been idle a while, and is started again when a picture is next asked for.
#pragma once

#include "engine/ports/pictures.h"

#include <chrono>
#include <span>

namespace bristlow {

/// How long a frame waits for the child, and how long a child that failed is left alone before it is tried again.
struct WorkerTimes {
    /// For a reply, the child's start included, however small the picture.
    std::chrono::milliseconds reply;
    /// Added for each million pixels asked for.
    std::chrono::milliseconds replyPerMegapixel;
    /// After the first failure; doubled at each one after, up to the longest.
    std::chrono::milliseconds firstRetry;
    std::chrono::milliseconds longestRetry;
    /// How long a child stays after its last picture.
    std::chrono::milliseconds idle;
};

extern const WorkerTimes WORKER_TIMES;

/// The small program that serves pictures on its standard input: beside the running program, as in the build, or
/// where it was installed.
std::filesystem::path picturesProgram();

/// Runs `program` at once, and again whenever a picture is asked for after it has gone. A child that misses its
/// deadline, answers wrongly or ends is killed and a fresh one tried; where that fails too, the pictures are drawn in
/// this process until the child is tried again later.
std::shared_ptr<Pictures> makeWorkerPictures(std::filesystem::path program, WorkerTimes times = WORKER_TIMES);

/// The child's side: answers on the socket until it is closed or has been idle as long as `arguments` say (the
/// milliseconds, as the game gives them). The exit status.
int servePictures(int socket, std::span<char* const> arguments);

} // namespace bristlow
