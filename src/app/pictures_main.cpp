// The child that draws pictures for the game (`picture_worker.h`). A program of its own, linked with little more than
// what drawing needs, so that it starts in a few milliseconds whenever a picture is asked for after it went idle.
#include "platform/graphics/picture_worker.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    return bristlow::servePictures(STDIN_FILENO, {argv, static_cast<std::size_t>(argc)});
}
