/*
 * Checks a cipher object against references made afresh for each text, so that nothing it carries
 * over from earlier calls can change an answer. Encryption and base64 decoding are compared with
 * direct calls to Nettle, and encoding with a newly made cipher. The random texts come from fixed
 * seeds, and a failure names its trial or text.
 */
#include "engine/core/random.h"
#include "platform/nettle_cipher.h"

#include <gmock/gmock.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

namespace bristlow {
namespace {

/// Nettle's own decoder, which the save file was always read with.
std::optional<std::string> nettleDecoded(std::string_view text)
{
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t length = bytes.size();
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &length, reinterpret_cast<std::uint8_t*>(bytes.data()), text.size(),
                              text.data()) ||
        !base64_decode_final(&decoder))
        return std::nullopt;
    // The buffer was sized for the longest possible result, so it is cut to the length the decoder
    // reported.
    bytes.resize(length);
    return bytes;
}

/// Nettle's DES-CBC with PKCS#7 padding, one text at a time.
std::string nettleEncrypted(const Cipher::Key& key, std::string_view vector, std::string_view text)
{
    std::string blocks(text);
    // Padding is never empty: 14 bytes get two bytes of value 2, and 16 bytes get a whole block of
    // eight 8s.
    const std::size_t padding = Cipher::BLOCK_SIZE - text.size() % Cipher::BLOCK_SIZE;
    blocks.append(padding, static_cast<char>(padding));
    des_ctx schedule{};
    des_set_key(&schedule, key.data());
    // A copy, because cbc_encrypt overwrites the chain with the last block. Only the first eight
    // characters of the vector count, and it must have that many.
    std::array<std::uint8_t, Cipher::BLOCK_SIZE> chain{};
    std::copy_n(vector.begin(), chain.size(), chain.begin());
    auto* bytes = reinterpret_cast<std::uint8_t*>(blocks.data());
    // cbc_encrypt hands its context on as a const void*, which des_encrypt does not take, hence
    // the adapter.
    const auto encryptBlocks = [](const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
        des_encrypt(static_cast<const des_ctx*>(context), length, to, from);
    };
    cbc_encrypt(&schedule, encryptBlocks, chain.size(), chain.data(), blocks.size(), bytes, bytes);
    return blocks;
}

TEST(NettleCipher, EncryptsEachTextAsIfItWereTheOnlyOne)
{
    // Texts that share beginnings, more distinct blocks than are kept, and a second key.
    Random::seed(5);
    const auto cipher = makeNettleCipher();
    const std::string vector = "h4ndlebar-Tw1rl";
    std::string text = "BURST_MODE__1_";
    for (int trial = 0; trial < 6'000; ++trial) {
        // DES ignores the lowest bit of each key byte. 8 and 16 differ in higher bits, so the two
        // keys really encrypt differently.
        const Cipher::Key key{1, 2, 3, 4, 5, 6, 7, static_cast<std::uint8_t>(trial < 4'000 ? 8 : 16)};
        text.resize(static_cast<std::size_t>(Random::range(0, static_cast<int>(text.size()) + 1)));
        for (int added = Random::range(0, 20); added > 0; --added)
            text += static_cast<char>(Random::range(0, 256));
        ASSERT_EQ(cipher->encrypt(key, vector, text), nettleEncrypted(key, vector, text)) << trial;
        ASSERT_EQ(cipher->decrypt(key, vector, *cipher->encrypt(key, vector, text)), text) << trial;
    }
}

TEST(NettleCipher, DecodesBase64AsNettleDoes)
{
    // Mostly well formed, with spaces, stray padding, spare bits and foreign characters now and then.
    constexpr std::string_view CHARACTERS = "AQgwBhz09+/RSTUVWXYZabcdefghijklmnopqrstuvwxyz=  \n*-_\x80";
    // The first 46 characters are base64 digits. One draw in ten picks from all 54, so something
    // else turns up about once in 68 draws.
    constexpr int ALPHABET_ONLY = 46;
    Random::seed(7);
    const auto cipher = makeNettleCipher();
    for (const std::string_view fixed :
         {"", "QQ==", "QR==", "QUE=", "QUF=", "QUFB", "Q===", "QQ=", "QQ", "QQ==QQ==", "Q Q==", "=QQ=", "QUFB\n"}) {
        EXPECT_EQ(cipher->fromBase64(fixed), nettleDecoded(fixed)) << '"' << fixed << '"';
    }
    for (int trial = 0; trial < 20'000; ++trial) {
        std::string text;
        const int length = Random::range(0, 24);
        for (int at = 0; at < length; ++at)
            text += CHARACTERS[Random::range(0, Random::range(0, 10) == 0 ? static_cast<int>(CHARACTERS.size())
                                                                          : ALPHABET_ONLY)];
        const std::string tail = Random::pick(std::array{"", "=", "==", "A=", "g==", "==="});
        // Ten digits with "A=" make three whole groups, while cut to eight and given "g==" they
        // end in an unfinished one.
        for (const std::string& candidate : {text, text + tail, text.substr(0, text.size() / 4 * 4) + tail})
            ASSERT_EQ(cipher->fromBase64(candidate), nettleDecoded(candidate)) << '"' << candidate << '"';
    }
}

TEST(NettleCipher, EncodesEachTextAloneWhateverCameBefore)
{
    Random::seed(11);
    const auto cipher = makeNettleCipher();
    std::string text = "twenty-three bytes long";
    for (int trial = 0; trial < 2'000; ++trial) {
        // Texts that share a beginning of any length with the one before, and sometimes all of it.
        text.resize(static_cast<std::size_t>(Random::range(0, static_cast<int>(text.size()) + 1)));
        for (int added = Random::range(0, 12); added > 0; --added)
            text += static_cast<char>(Random::range(0, 256));
        // A cipher made for this one text has no earlier text to lean on, which makes its answer
        // the reference.
        const std::string alone = makeNettleCipher()->toBase64(text);
        ASSERT_EQ(cipher->toBase64(text), alone) << trial;
        ASSERT_EQ(cipher->fromBase64(alone), text) << trial;
    }
}

} // namespace
} // namespace bristlow
