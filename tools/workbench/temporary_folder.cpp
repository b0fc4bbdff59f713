/*
 * Lets mkdtemp choose and create the directory, and ties its lifetime to the object.
 */
#include "workbench/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace bristlow {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "bristlow-XXXXXX";
    // Overwrites the Xs in place, so path_ is taken only afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot make a temporary folder like " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // With an error_code, a failed removal doesn't throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace bristlow
