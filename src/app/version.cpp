/*
 * Hands out the version text that the build defines as BRISTLOW_VERSION.
 */
#include "app/version.h"

namespace bristlow {

const char* gameVersion()
{
    return BRISTLOW_VERSION;
}

} // namespace bristlow
