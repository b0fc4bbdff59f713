// The password and the salt that the save file is encrypted with. A build with other values cannot read the file.
#pragma once

#include <string>

namespace bristlow {

struct StoreSecrets {
    static constexpr std::size_t PASSWORD_LENGTH = 14;
    static constexpr std::size_t SALT_LENGTH = 15;

    /// Throws std::runtime_error, naming the setting but not its value, unless both are ASCII of the right length.
    StoreSecrets(std::string storePassword, std::string storeSalt);

    /// From assets/config.json, read once.
    static const StoreSecrets& ofThisBuild();

    std::string strPassword;
    /// Also the initialisation vector, with which every encrypted text begins.
    std::string strSalt;
};

} // namespace bristlow
