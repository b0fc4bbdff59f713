#include "platform/nettle_cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/pbkdf2.h>

#include <algorithm>

namespace bristlow {
namespace {

const std::uint8_t* bytesOf(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* writableBytesOf(std::string& text)
{
    return reinterpret_cast<std::uint8_t*>(text.data());
}

void encryptBlocks(const void* schedule, std::size_t length, std::uint8_t* to, const std::uint8_t* from)
{
    des_encrypt(static_cast<const des_ctx*>(schedule), length, to, from);
}

void decryptBlocks(const void* schedule, std::size_t length, std::uint8_t* to, const std::uint8_t* from)
{
    des_decrypt(static_cast<const des_ctx*>(schedule), length, to, from);
}

class NettleCipher : public Cipher {
public:
    Key deriveKey(std::string_view password, std::string_view salt, unsigned iterations) override
    {
        Key key{};
        pbkdf2_hmac_sha1(password.size(), bytesOf(password), iterations, salt.size(), bytesOf(salt), key.size(),
                         key.data());
        return key;
    }

    std::optional<std::string> encrypt(const Key& key, std::string_view vector, std::string_view bytes) override
    {
        if (vector.size() < BLOCK_SIZE)
            return std::nullopt;
        const std::size_t padding = BLOCK_SIZE - bytes.size() % BLOCK_SIZE;
        std::string plain;
        plain.reserve(BLOCK_SIZE + bytes.size() + padding);
        plain.append(vector, 0, BLOCK_SIZE).append(bytes).append(padding, static_cast<char>(padding));

        // Save keys come in runs that begin alike, and blocks that begin alike encrypt alike: do only the rest.
        const des_ctx& schedule = scheduleFor(key);
        const std::size_t alike =
            std::mismatch(plain.begin(), plain.end(), lastPlain_.begin(), lastPlain_.end()).first - plain.begin();
        const std::size_t done = std::max(alike - alike % BLOCK_SIZE, BLOCK_SIZE);
        lastEncrypted_.replace(0, BLOCK_SIZE, plain, 0, BLOCK_SIZE).resize(plain.size());
        Block chain = firstBlockOf(std::string_view(lastEncrypted_).substr(done - BLOCK_SIZE));
        cbc_encrypt(&schedule, encryptBlocks, BLOCK_SIZE, chain.data(), plain.size() - done,
                    writableBytesOf(lastEncrypted_) + done, bytesOf(plain) + done);
        lastPlain_ = std::move(plain);
        return lastEncrypted_.substr(BLOCK_SIZE);
    }

    std::optional<std::string> decrypt(const Key& key, std::string_view vector, std::string_view bytes) override
    {
        if (vector.size() < BLOCK_SIZE || bytes.empty() || bytes.size() % BLOCK_SIZE != 0)
            return std::nullopt;
        std::string plain(bytes.size(), '\0');
        Block chain = firstBlockOf(vector);
        cbc_decrypt(&scheduleFor(key), decryptBlocks, BLOCK_SIZE, chain.data(), bytes.size(), writableBytesOf(plain),
                    bytesOf(bytes));

        const std::size_t padding = static_cast<std::uint8_t>(plain.back());
        if (padding == 0 || padding > BLOCK_SIZE ||
            plain.find_first_not_of(plain.back(), plain.size() - padding) != std::string::npos)
            return std::nullopt;
        plain.resize(plain.size() - padding);
        return plain;
    }

    std::string toBase64(std::string_view bytes) override
    {
        std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
        base64_encode_raw(text.data(), bytes.size(), bytesOf(bytes));
        return text;
    }

    std::optional<std::string> fromBase64(std::string_view text) override
    {
        std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
        std::size_t length = bytes.size();
        base64_decode_ctx decoder{};
        base64_decode_init(&decoder);
        if (!base64_decode_update(&decoder, &length, writableBytesOf(bytes), text.size(), text.data()) ||
            !base64_decode_final(&decoder))
            return std::nullopt;
        bytes.resize(length);
        return bytes;
    }

private:
    using Block = std::array<std::uint8_t, BLOCK_SIZE>;

    static Block firstBlockOf(std::string_view bytes)
    {
        Block block{};
        std::copy_n(bytesOf(bytes), BLOCK_SIZE, block.begin());
        return block;
    }

    // Expanding a key costs more than a short entry does, and the game only ever uses one.
    const des_ctx& scheduleFor(const Key& key)
    {
        if (key != scheduledKey_) {
            des_set_key(&schedule_, key.data());
            scheduledKey_ = key;
            lastPlain_.clear();
        }
        return schedule_;
    }

    std::optional<Key> scheduledKey_;
    des_ctx schedule_{};
    // The text last encrypted and its result, each behind the first block of the vector.
    std::string lastPlain_;
    std::string lastEncrypted_;
};

} // namespace

std::shared_ptr<Cipher> makeNettleCipher()
{
    return std::make_shared<NettleCipher>();
}

} // namespace bristlow
