// Values that the preferences have no type for. A missing or damaged one reads as false, 0 or empty.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bristlow::PlayerPrefsX {

/// The first byte of a packed array.
enum class ArrayType : std::uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

// The setters return whether the value was stored.
bool SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool fallback = false);

bool SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key);

// With `useSecure` cleared an array stays in the clear. Keep to one choice for each key.
bool SetFloatArray(std::string_view key, const std::vector<float>& values, bool useSecure = true);
std::vector<float> GetFloatArray(std::string_view key, bool useSecure = true);

/// Refuses an element of more than 255 UTF-16 code units.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values, bool useSecure = true);
std::vector<std::string> GetStringArray(std::string_view key, bool useSecure = true);

// The text that an array is stored as in the clear, and that text grown by more elements at its end: only its last
// few letters are packed again, so that adding to a long array costs what is added. `packed` must be such a text.
std::string packedFloatArray(const std::vector<float>& values);
void appendToPackedFloatArray(std::string& packed, const std::vector<float>& values);
/// Nothing, or false with nothing added, for an element of more than 255 UTF-16 code units.
std::optional<std::string> packedStringArray(const std::vector<std::string>& values);
bool appendToPackedStringArray(std::string& packed, const std::vector<std::string>& values);
/// Calls `each` with every element of the string array stored in the clear, in order and without a copy, while it
/// answers true. True when it took them all and the text is just what packing them gives, as a long array is read
/// once to be grown at its end.
bool forEachPackedString(std::string_view key, const std::function<bool(std::string_view)>& each);

} // namespace bristlow::PlayerPrefsX
