/*
 * Adapts booleans, 64-bit integers and arrays to a store of integers and text. Booleans and longs
 * go through ZPlayerPrefs as integers; an array becomes one text, which useSecure sends either
 * there or to the plain preferences. That text is the Base64 of a type byte and the data. For
 * strings the data is one length byte for each element, and the joined elements follow unencoded
 * after a '|'. The append functions grow such a text in memory and leave storing it to the caller.
 */
#include "foundation/storage/player_prefs_x.h"

#include "engine/ports/ports.h"
#include "engine/storage/preferences.h"
#include "foundation/storage/z_player_prefs.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace bristlow::PlayerPrefsX {
namespace {

constexpr std::size_t FLOAT_SIZE = 4;
// The largest length that fits the single byte kept for each element.
constexpr std::size_t MAX_ELEMENT_LENGTH = 255;
// Base64 never contains this character, so the first one found ends the header, even when an
// element has a '|' of its own.
constexpr char HEADER_END = '|';

std::string lowBitsKey(std::string_view key)
{
    return std::string(key) + "_lowBits";
}

std::string highBitsKey(std::string_view key)
{
    return std::string(key) + "_highBits";
}

bool store(std::string_view key, std::string text, bool useSecure)
{
    if (useSecure)
        return ZPlayerPrefs::SetString(key, text);
    preferences().setString(std::string(key), std::move(text));
    return true;
}

std::string load(std::string_view key, bool useSecure)
{
    return useSecure ? ZPlayerPrefs::GetString(key) : preferences().getString(std::string(key));
}

std::string pack(ArrayType type, const std::string& bytes)
{
    return ports().cipher->toBase64(static_cast<char>(type) + bytes);
}

/// Grows the Base64 that ends at `end` of the text by more bytes: every group but a padded last one stands as it is.
void appendBytes(std::string& text, std::size_t end, std::string_view more)
{
    constexpr std::size_t GROUP = 4;
    std::size_t start = end;
    std::string bytes;
    // Padding means that the last group holds fewer than three bytes, so it is decoded and packed
    // again together with the new ones. Without padding the new bytes start a group of their own
    // and nothing is replaced. For example, an empty float array is "AA=="; adding 1.0f decodes
    // that one zero byte, appends 00 00 80 3F and gives "AAAAgD8=".
    if (end >= GROUP && text[end - 1] == '=') {
        start = end - GROUP;
        bytes = ports().cipher->fromBase64(std::string_view(text).substr(start, GROUP)).value_or("");
    }
    text.replace(start, end - start, ports().cipher->toBase64(bytes.append(more)));
}

std::string floatBytes(const std::vector<float>& values)
{
    std::string bytes(values.size() * FLOAT_SIZE, '\0');
    // Writes the lowest byte first whatever the machine's own order: 1.0f has the bits 0x3F800000
    // and becomes 00 00 80 3F. GetFloatArray reads in the same order.
    for (std::size_t at = 0; const float value : values)
        for (std::size_t i = 0; i < FLOAT_SIZE; ++i)
            bytes[at++] = static_cast<char>(std::bit_cast<std::uint32_t>(value) >> 8 * i);
    return bytes;
}

/// The bytes after the type; none when the text is damaged or holds another type.
std::string unpack(ArrayType type, std::string_view text)
{
    const auto bytes = ports().cipher->fromBase64(text);
    return bytes && bytes->starts_with(static_cast<char>(type)) ? bytes->substr(1) : std::string();
}

/// How many UTF-16 code units a byte of UTF-8 accounts for: a character's first byte stands for all of it.
std::size_t codeUnitsOf(unsigned char byte)
{
    // Continuation bytes look like 10xxxxxx, and a first byte from 0xF0 up begins a four-byte
    // character, which UTF-16 writes as two units. So "é" (C3 A9) counts 1 + 0, and an emoji such
    // as F0 9F 98 80 counts 2 + 0 + 0 + 0.
    const bool continuesACharacter = (byte & 0xC0) == 0x80;
    const bool startsASurrogatePair = byte >= 0xF0;
    return continuesACharacter ? 0 : startsASurrogatePair ? 2 : 1;
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t length = 0;
    for (const char byte : text)
        length += codeUnitsOf(byte);
    return length;
}

/// Nothing when the text is shorter, or would be cut inside a character.
std::optional<std::string_view> utf16Prefix(std::string_view text, std::size_t length)
{
    std::size_t units = 0;
    std::size_t end = 0;
    // Continuation bytes add 0, so the loop still takes the rest of the last character once the
    // length is reached, and stops at the next first byte. With "éa" and length 1 it takes C3 and
    // A9 and leaves "a". A four-byte character with one unit to go would overshoot, so the count
    // stays short and the result is nothing.
    while (end < text.size() && units + codeUnitsOf(text[end]) <= length)
        units += codeUnitsOf(text[end++]);
    if (units != length)
        return std::nullopt;
    return text.substr(0, end);
}

/// The elements' lengths, one byte each, and the elements joined; nothing when one is too long.
std::optional<std::pair<std::string, std::string>> lengthsAndJoined(const std::vector<std::string>& values)
{
    std::string lengths;
    std::string joined;
    lengths.reserve(values.size());
    joined.reserve(std::transform_reduce(values.begin(), values.end(), std::size_t{0}, std::plus{},
                                         [](const std::string& value) { return value.size(); }));
    for (const std::string& value : values) {
        // Counted in UTF-16 units and not in bytes: 200 letters "é" fit, although they take 400
        // bytes.
        const std::size_t length = utf16Length(value);
        if (length > MAX_ELEMENT_LENGTH)
            return std::nullopt;
        lengths += static_cast<char>(length);
        joined += value;
    }
    return std::pair(std::move(lengths), std::move(joined));
}

} // namespace

bool SetBool(std::string_view key, bool value)
{
    return ZPlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool GetBool(std::string_view key, bool fallback)
{
    // Only a stored 1 reads as true; any other number is false, whatever the fallback.
    return ZPlayerPrefs::GetInt(key, fallback ? 1 : 0) == 1;
}

bool SetLong(std::string_view key, std::int64_t value)
{
    return ZPlayerPrefs::SetInt(lowBitsKey(key), static_cast<std::int32_t>(value)) &&
           ZPlayerPrefs::SetInt(highBitsKey(key), static_cast<std::int32_t>(value >> 32));
}

std::int64_t GetLong(std::string_view key)
{
    // Made unsigned before widening, or a low half with its top bit set would fill the high half
    // with ones. 4294967295 is stored as low -1 and high 0; here -1 becomes 0xFFFFFFFF again, and
    // the two halves give back the same number.
    const auto low = static_cast<std::uint32_t>(ZPlayerPrefs::GetInt(lowBitsKey(key)));
    const std::int64_t high = ZPlayerPrefs::GetInt(highBitsKey(key));
    return high << 32 | low;
}

bool SetFloatArray(std::string_view key, const std::vector<float>& values, bool useSecure)
{
    return store(key, packedFloatArray(values), useSecure);
}

std::vector<float> GetFloatArray(std::string_view key, bool useSecure)
{
    const std::string bytes = unpack(ArrayType::Float, load(key, useSecure));
    // The type byte is already gone, so a whole array is a multiple of four bytes. A remainder
    // voids all of it, not just the last value.
    if (bytes.size() % FLOAT_SIZE != 0)
        return {};

    std::vector<float> values;
    values.reserve(bytes.size() / FLOAT_SIZE);
    for (std::size_t start = 0; start < bytes.size(); start += FLOAT_SIZE) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < FLOAT_SIZE; ++i)
            bits |= std::uint32_t{static_cast<std::uint8_t>(bytes[start + i])} << 8 * i;
        values.push_back(std::bit_cast<float>(bits));
    }
    return values;
}

bool SetStringArray(std::string_view key, const std::vector<std::string>& values, bool useSecure)
{
    auto packed = packedStringArray(values);
    // A refused array never reaches store, so what was saved under the key before stays.
    return packed && store(key, std::move(*packed), useSecure);
}

std::vector<std::string> GetStringArray(std::string_view key, bool useSecure)
{
    const std::string text = load(key, useSecure);
    const std::size_t headerEnd = text.find(HEADER_END);
    if (headerEnd == std::string::npos)
        return {};

    const std::string lengths = unpack(ArrayType::String, std::string_view(text).substr(0, headerEnd));
    std::vector<std::string> values;
    values.reserve(lengths.size());
    std::string_view rest = std::string_view(text).substr(headerEnd + 1);
    for (const char length : lengths) {
        const auto value = utf16Prefix(rest, static_cast<std::uint8_t>(length));
        // Text that ends too early voids the whole array. Text left over after the last element is
        // ignored here, while forEachPackedString answers false to it.
        if (!value)
            return {};
        values.emplace_back(*value);
        rest.remove_prefix(value->size());
    }
    return values;
}

// The views handed to `each` point into a local string and end with this call, so what is to be
// kept must be copied. A false result can come after some elements were already handed over; the
// caller has to discard those.
bool forEachPackedString(std::string_view key, const std::function<bool(std::string_view)>& each)
{
    const std::string text = load(key, false);
    const std::string_view header = std::string_view(text).substr(0, text.find(HEADER_END));
    const auto bytes = ports().cipher->fromBase64(header);
    // Without a '|' the header is the whole text, which the equal sizes reveal. Encoding the bytes
    // again must reproduce the header exactly, because appending keeps its existing groups as they
    // are.
    if (header.size() == text.size() || !bytes || !bytes->starts_with(static_cast<char>(ArrayType::String)) ||
        ports().cipher->toBase64(*bytes) != header)
        return false;
    std::string_view rest = std::string_view(text).substr(header.size() + 1);
    for (const char length : std::string_view(*bytes).substr(1)) {
        const auto value = utf16Prefix(rest, static_cast<std::uint8_t>(length));
        if (!value || !each(*value))
            return false;
        rest.remove_prefix(value->size());
    }
    return rest.empty();
}

std::string packedFloatArray(const std::vector<float>& values)
{
    return pack(ArrayType::Float, floatBytes(values));
}

void appendToPackedFloatArray(std::string& packed, const std::vector<float>& values)
{
    // Only the raw bytes are added, as the type byte already stands at the front of the text.
    appendBytes(packed, packed.size(), floatBytes(values));
}

std::optional<std::string> packedStringArray(const std::vector<std::string>& values)
{
    const auto parts = lengthsAndJoined(values);
    if (!parts)
        return std::nullopt;
    return pack(ArrayType::String, parts->first) + HEADER_END + parts->second;
}

bool appendToPackedStringArray(std::string& packed, const std::vector<std::string>& values)
{
    const auto parts = lengthsAndJoined(values);
    if (!parts)
        return false;
    // The new length bytes go in before the '|' and the new elements at the very end, so lengths
    // and elements stay in the same order.
    appendBytes(packed, std::min(packed.find(HEADER_END), packed.size()), parts->first);
    packed += parts->second;
    return true;
}

} // namespace bristlow::PlayerPrefsX
