/*
 * Reads the password and salt for the save file from the build's settings and accepts them only in
 * the exact length and in ASCII. The pair is made on the first call of ofThisBuild and kept. A
 * missing setting arrives as empty text and so fails the length check.
 */
#include "foundation/storage/store_secrets.h"

#include "foundation/settings/build_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bristlow {
namespace {

constexpr const char* PASSWORD_SETTING = "storePassword";
constexpr const char* SALT_SETTING = "storeSalt";

void requireAscii(const char* setting, const std::string& value, std::size_t length)
{
    // Taken as unsigned, because a signed char is below 0x80 whatever the byte.
    const bool isAscii = std::all_of(value.begin(), value.end(), [](unsigned char byte) { return byte < 0x80; });
    if (!isAscii || value.size() != length)
        throw std::runtime_error(
            fmt::format("\"{}\" in assets/config.json must be exactly {} ASCII characters", setting, length));
}

} // namespace

StoreSecrets::StoreSecrets(std::string storePassword, std::string storeSalt)
    : strPassword(std::move(storePassword)), strSalt(std::move(storeSalt))
{
    requireAscii(PASSWORD_SETTING, strPassword, PASSWORD_LENGTH);
    requireAscii(SALT_SETTING, strSalt, SALT_LENGTH);
}

const StoreSecrets& StoreSecrets::ofThisBuild()
{
    static const StoreSecrets secrets(BuildConfig::text(PASSWORD_SETTING), BuildConfig::text(SALT_SETTING));
    return secrets;
}

} // namespace bristlow
