#include "platform/start_up_message.h"

#include <SDL_messagebox.h>

namespace bristlow {

bool showStartUpMessage(const std::string& title, const std::string& text)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace bristlow
