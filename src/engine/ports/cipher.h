// The primitives behind the save file's encrypted entries. Bytes travel in strings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bristlow {

class Cipher {
public:
    static constexpr std::size_t BLOCK_SIZE = 8;
    using Key = std::array<std::uint8_t, BLOCK_SIZE>;

    virtual ~Cipher() = default;

    /// PBKDF2 with HMAC-SHA1.
    virtual Key deriveKey(std::string_view password, std::string_view salt, unsigned iterations) = 0;
    /// DES-CBC with PKCS#7 padding, chained from the first block of `vector`. Nothing on a failure.
    virtual std::optional<std::string> encrypt(const Key& key, std::string_view vector, std::string_view bytes) = 0;
    virtual std::optional<std::string> decrypt(const Key& key, std::string_view vector, std::string_view bytes) = 0;

    virtual std::string toBase64(std::string_view bytes) = 0;
    /// Nothing when the text is not Base64.
    virtual std::optional<std::string> fromBase64(std::string_view text) = 0;
};

} // namespace bristlow
