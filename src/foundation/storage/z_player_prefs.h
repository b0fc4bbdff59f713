// The encrypted layer over the preferences: each entry's name and value are both stored as cipher text.
// An entry that an older build wrote in the clear is taken over when it is first read.
#pragma once

#include "engine/ports/cipher.h"

#include <optional>
#include <string>
#include <string_view>

namespace bristlow::ZPlayerPrefs {

// When the value cannot be encrypted, these log it, leave the old entry alone and return false.
bool SetString(std::string_view key, std::string_view value);
bool SetInt(std::string_view key, int value);
/// Keeps seven significant digits.
bool SetFloat(std::string_view key, float value);

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

/// These two see plain and encrypted entries alike.
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();
/// Empties the cache of entry names, as it is when the program starts. Nothing saved is touched.
void forgetEncryptedNames();

/// The value as it is stored; the encrypted fallback when there is none.
std::string GetEncryptedValueForKey(std::string_view key, std::string_view fallback = {});
/// The same text always gives the same result, and an empty one stays empty. Nothing on a failure.
std::optional<std::string> Encrypt(std::string_view text);
/// What does not decrypt comes back unchanged.
std::string Decrypt(std::string_view stored);

/// Made once from the build's password and salt. Throws std::runtime_error when either has the wrong form.
const Cipher::Key& deriveKey();

} // namespace bristlow::ZPlayerPrefs
