// Draws pictures in a child process, so that librsvg and all it pulls in stay out of the game's memory. The child
// goes once it has been idle a while, and is started again when a picture is next asked for.
#pragma once

#include "engine/ports/pictures.h"

#include <optional>

namespace bristlow {

/// The argument that makes the game's program serve pictures on its standard input instead of playing.
constexpr const char* DRAW_PICTURES_ARGUMENT = "--draw-pictures";

/// Runs `program DRAW_PICTURES_ARGUMENT` at once, and again whenever a picture is asked for after it has gone. Where
/// the child cannot be had, or fails twice running, the pictures are drawn in this process instead.
std::shared_ptr<Pictures> makeWorkerPictures(std::filesystem::path program);

/// The child's side: answers on the socket until it is closed or has been idle a while. The exit status.
int servePictures(int socket);

/// For the `main` of a program that draws its pictures so: when it was started as the child, answers on standard
/// input and gives the exit status.
std::optional<int> servePicturesIfAsked(int argc, char** argv);

} // namespace bristlow
