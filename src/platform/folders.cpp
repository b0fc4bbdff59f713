#include "platform/folders.h"

#include <glib.h>

namespace bristlow {

std::filesystem::path dataFolder()
{
    return std::filesystem::path(g_get_user_data_dir()) / "bristlow";
}

std::filesystem::path stateFolder()
{
    return std::filesystem::path(g_get_user_state_dir()) / "bristlow";
}

} // namespace bristlow
