#include "platform/nettle_cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/pbkdf2.h>

#include <algorithm>
#include <cstring>
#include <vector>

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

void decryptBlocks(const void* schedule, std::size_t length, std::uint8_t* to, const std::uint8_t* from)
{
    des_decrypt(static_cast<const des_ctx*>(schedule), length, to, from);
}

/// Eight bytes from `start`, in the order they come in.
std::uint64_t wordAt(std::string_view bytes, std::size_t start)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + start, sizeof(word));
    return word;
}

/// Compares eight bytes at a time: the texts compared are mostly several blocks long.
std::size_t commonPrefixLength(std::string_view one, std::string_view other)
{
    constexpr std::size_t WORD = sizeof(std::uint64_t);
    const std::size_t length = std::min(one.size(), other.size());
    std::size_t alike = 0;
    while (alike + WORD <= length && std::memcmp(one.data() + alike, other.data() + alike, WORD) == 0)
        alike += WORD;
    while (alike < length && one[alike] == other[alike])
        ++alike;
    return alike;
}

/// The value of each character of the standard alphabet; -1 for any other.
constexpr std::array<std::int8_t, 256> BASE64_VALUES = [] {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t value = 0; value < ALPHABET.size(); ++value)
        values[static_cast<std::uint8_t>(ALPHABET[value])] = static_cast<std::int8_t>(value);
    return values;
}();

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
        std::string blocks;
        blocks.reserve(bytes.size() + padding);
        blocks.append(bytes).append(padding, static_cast<char>(padding));

        const des_ctx& schedule = scheduleFor(key);
        std::uint64_t chain = wordAt(vector, 0);
        for (std::size_t start = 0; start < blocks.size(); start += BLOCK_SIZE) {
            chain = encryptedBlock(schedule, chain ^ wordAt(blocks, start));
            std::memcpy(blocks.data() + start, &chain, BLOCK_SIZE);
        }
        return blocks;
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
        // Encrypted names begin alike as well: the groups of three bytes that they share keep their letters.
        constexpr std::size_t GROUP = 3;
        const std::size_t reused = commonPrefixLength(bytes, lastBytes_) / GROUP;
        std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
        const std::size_t reusedLetters = BASE64_ENCODE_RAW_LENGTH(reused * GROUP);
        lastText_.copy(text.data(), reusedLetters);
        base64_encode_raw(text.data() + reusedLetters, bytes.size() - reused * GROUP, bytesOf(bytes) + reused * GROUP);
        lastBytes_.assign(bytes);
        lastText_.assign(text);
        return text;
    }

    std::optional<std::string> fromBase64(std::string_view text) override
    {
        if (auto bytes = fromCanonicalBase64(text))
            return bytes;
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

    /// Every saved value is decoded at the start, and Nettle takes a call per character. Only text that Nettle
    /// would accept as it stands is decoded here: padded, without spaces, and with no bits left over.
    static std::optional<std::string> fromCanonicalBase64(std::string_view text)
    {
        constexpr std::size_t GROUP = 4;
        if (text.size() % GROUP != 0)
            return std::nullopt;
        const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
        std::string bytes(text.size() / GROUP * 3, '\0');
        const auto valueAt = [&](std::size_t at) { return BASE64_VALUES[static_cast<std::uint8_t>(text[at])]; };
        std::size_t count = 0;
        std::size_t at = 0;
        for (; at + GROUP <= text.size() - padding; at += GROUP) {
            const int values[] = {valueAt(at), valueAt(at + 1), valueAt(at + 2), valueAt(at + 3)};
            if ((values[0] | values[1] | values[2] | values[3]) < 0)
                return std::nullopt;
            const auto bits =
                static_cast<std::uint32_t>(values[0] << 18 | values[1] << 12 | values[2] << 6 | values[3]);
            bytes[count++] = static_cast<char>(bits >> 16);
            bytes[count++] = static_cast<char>(bits >> 8);
            bytes[count++] = static_cast<char>(bits);
        }
        if (padding == 0)
            return bytes;
        // The last group: two or three characters, whose spare low bits must be clear.
        std::uint32_t bits = 0;
        for (; at < text.size() - padding; ++at) {
            if (valueAt(at) < 0)
                return std::nullopt;
            bits = bits << 6 | static_cast<std::uint32_t>(valueAt(at));
        }
        const std::size_t spareBits = padding == 2 ? 4 : 2;
        if ((bits & ((1u << spareBits) - 1)) != 0)
            return std::nullopt;
        bits >>= spareBits;
        if (padding == 1)
            bytes[count++] = static_cast<char>(bits >> 8);
        bytes[count++] = static_cast<char>(bits);
        bytes.resize(count);
        return bytes;
    }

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
            encrypted_.assign(ENCRYPTED_BLOCKS_KEPT, {});
        }
        return schedule_;
    }

    /// Save keys come in families that begin alike, and in the chain a block they share meets the same input each
    /// time: most blocks of the names read at the start have been encrypted before.
    std::uint64_t encryptedBlock(const des_ctx& schedule, std::uint64_t input)
    {
        constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15;
        EncryptedBlock& kept = encrypted_[(input * SPREAD) >> (64 - ENCRYPTED_BLOCKS_BITS)];
        if (!kept.isSet || kept.input != input) {
            Block bytes{};
            std::memcpy(bytes.data(), &input, BLOCK_SIZE);
            des_encrypt(&schedule, BLOCK_SIZE, bytes.data(), bytes.data());
            std::memcpy(&kept.output, bytes.data(), BLOCK_SIZE);
            kept.input = input;
            kept.isSet = true;
        }
        return kept.output;
    }

    struct EncryptedBlock {
        std::uint64_t input = 0;
        std::uint64_t output = 0;
        bool isSet = false;
    };
    // Enough for the names read at the start, in about 200 KB.
    static constexpr int ENCRYPTED_BLOCKS_BITS = 13;
    static constexpr std::size_t ENCRYPTED_BLOCKS_KEPT = std::size_t{1} << ENCRYPTED_BLOCKS_BITS;

    std::optional<Key> scheduledKey_;
    des_ctx schedule_{};
    /// Direct-mapped: a block that meets another's place pushes it out.
    std::vector<EncryptedBlock> encrypted_;
    // The bytes last encoded, and their text.
    std::string lastBytes_;
    std::string lastText_;
};

} // namespace

std::shared_ptr<Cipher> makeNettleCipher()
{
    return std::make_shared<NettleCipher>();
}

} // namespace bristlow
