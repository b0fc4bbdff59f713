// Draws pictures in a child process, so that librsvg and all it pulls in stay out of the game's memory. The child
// goes once it has been idle a while, and is started again when a picture is next asked for.
#pragma once

#include "engine/ports/pictures.h"

namespace bristlow {

/// The small program that serves pictures on its standard input: beside the running program, as in the build, or
/// where it was installed.
std::filesystem::path picturesProgram();

/// Runs `program` at once, and again whenever a picture is asked for after it has gone. Where the child cannot be
/// had, or fails twice running, the pictures are drawn in this process instead.
std::shared_ptr<Pictures> makeWorkerPictures(std::filesystem::path program);

/// The child's side: answers on the socket until it is closed or has been idle a while. The exit status.
int servePictures(int socket);

} // namespace bristlow
