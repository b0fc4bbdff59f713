/*
 * Saves text and numbers in the preferences with both name and value encrypted. Numbers become
 * text and go through SetString. A read first takes over a plain entry of the same key; otherwise
 * it finds the encrypted name, through a cache, and decrypts the value. Finding an entry by name
 * works only because the key and the vector are fixed for a build, so a name always encrypts to
 * the same text. The cache and the buffer in Encrypt are shared without a lock, so calls must not
 * overlap across threads.
 */
#include "foundation/storage/z_player_prefs.h"

#include "engine/core/log.h"
#include "engine/ports/ports.h"
#include "engine/storage/preferences.h"
#include "foundation/storage/store_secrets.h"
#include "foundation/util/number_text.h"

#include <unordered_map>

namespace bristlow::ZPlayerPrefs {
namespace {

constexpr unsigned ITERATIONS = 555;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Maps a plain key to its encrypted name. Pointers to the names survive the adding of other keys,
// but not forgetEncryptedNames.
std::unordered_map<std::string, std::string> encryptedKeysCache;

const std::string& GetIV()
{
    return StoreSecrets::ofThisBuild().strSalt;
}

/// The name that the key's entry is stored under; null when it cannot be encrypted.
const std::string* encryptedName(const std::string& key)
{
    // Start-up goes on to read nearly every entry.
    if (encryptedKeysCache.empty())
        encryptedKeysCache.reserve(preferences().entries().size());
    // Looked up once, whether it is there or not: most names at the start are new.
    const auto [cached, isNew] = encryptedKeysCache.try_emplace(key);
    if (!isNew)
        return &cached->second;
    if (auto name = Encrypt(key)) {
        cached->second = std::move(*name);
        return &cached->second;
    }
    // The empty placeholder from try_emplace has to go, or the next call would take it for the
    // key's finished name.
    encryptedKeysCache.erase(cached);
    return nullptr;
}

/// Null when the key has no encrypted entry.
const std::string* storedValue(const std::string& key)
{
    const std::string* name = encryptedName(key);
    if (!name)
        return nullptr;
    const SavedEntries& entries = preferences().entries();
    const auto entry = entries.find(*name);
    // An entry that holds something other than text also gives null here.
    return entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
}

// Without the exception for the empty key, SetString would remove the entry it had just written.
bool hasPlainEntry(const std::string& key)
{
    // The empty key is its own encrypted form.
    return !key.empty() && preferences().has(key);
}

// Writes the value back through the encrypting setter, which then removes the plain entry. If
// encryption fails, the plain entry stays for the next read to try again, and the caller gets the
// value either way.
template <class Value, class Setter>
Value takeOver(const std::string& key, Value value, Setter set)
{
    set(key, value);
    return value;
}

template <class Number>
Number storedNumber(const std::string& key, Number fallback)
{
    const std::string* stored = storedValue(key);
    // Text that does not parse as a number gives the fallback, just as a missing entry does.
    return stored ? parseNumber<Number>(Decrypt(*stored)).value_or(fallback) : fallback;
}

} // namespace

bool SetString(std::string_view key, std::string_view value)
{
    const std::string plainName(key);
    const std::string* name = encryptedName(plainName);
    // Name and value are both ready before anything is written, so a failure of either changes no
    // entry.
    auto stored = Encrypt(value);
    if (!name || !stored) {
        logError("Could not encrypt {}, so it was not saved", key);
        return false;
    }
    preferences().setString(*name, std::move(*stored));
    // Left behind, a plain entry would be taken over by the next read and undo this write.
    if (hasPlainEntry(plainName))
        preferences().remove(plainName);
    return true;
}

bool SetInt(std::string_view key, int value)
{
    return SetString(key, std::to_string(value));
}

bool SetFloat(std::string_view key, float value)
{
    return SetString(key, floatText(value));
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const std::string name(key);
    // A plain entry wins over an encrypted one of the same key, and reading it writes to the
    // preferences.
    if (hasPlainEntry(name))
        return takeOver(name, preferences().getString(name, fallback), SetString);
    const std::string* stored = storedValue(name);
    return stored ? Decrypt(*stored) : std::string(fallback);
}

int GetInt(std::string_view key, int fallback)
{
    const std::string name(key);
    if (hasPlainEntry(name))
        return takeOver(name, preferences().getInt(name, fallback), SetInt);
    return storedNumber(name, fallback);
}

float GetFloat(std::string_view key, float fallback)
{
    const std::string name(key);
    if (hasPlainEntry(name))
        return takeOver(name, preferences().getFloat(name, fallback), SetFloat);
    return storedNumber(name, fallback);
}

bool HasKey(std::string_view key)
{
    const std::string name(key);
    return preferences().has(name) || storedValue(name);
}

void DeleteKey(std::string_view key)
{
    const std::string name(key);
    preferences().remove(name);
    if (const std::string* encrypted = encryptedName(name))
        preferences().remove(*encrypted);
}

void DeleteAll()
{
    // Clears plain entries as well, such as the difficulty level. The cached names remain right,
    // since they depend on the keys alone.
    preferences().clear();
}

void forgetEncryptedNames()
{
    // Assigning a new map also gives up the buckets, which clear() may keep.
    encryptedKeysCache = decltype(encryptedKeysCache)();
}

void Save()
{
    preferences().save();
}

std::string GetEncryptedValueForKey(std::string_view key, std::string_view fallback)
{
    const std::string* stored = storedValue(std::string(key));
    return stored ? *stored : Encrypt(fallback).value_or("");
}

std::optional<std::string> Encrypt(std::string_view text)
{
    if (text.empty())
        return std::string();
    Cipher& cipher = *ports().cipher;
    const auto blocks = cipher.encrypt(deriveKey(), GetIV(), text);
    if (!blocks)
        return std::nullopt;
    // Reused: every name read at the start passes through here.
    static std::string withVector;
    // The vector goes in front of the cipher text, where Decrypt expects it; assign lets the
    // buffer's capacity be used again.
    withVector.assign(GetIV()).append(*blocks);
    return cipher.toBase64(withVector);
}

std::string Decrypt(std::string_view stored)
{
    constexpr std::size_t VECTOR_LENGTH = StoreSecrets::SALT_LENGTH;
    Cipher& cipher = *ports().cipher;
    const auto bytes = cipher.fromBase64(stored);
    // Fifteen bytes or fewer leave nothing after the vector, so the text cannot have come from
    // Encrypt and is returned as it is.
    if (!bytes || bytes->size() <= VECTOR_LENGTH)
        return std::string(stored);

    const std::string_view whole = *bytes;
    auto text = cipher.decrypt(deriveKey(), whole.substr(0, VECTOR_LENGTH), whole.substr(VECTOR_LENGTH));
    if (!text)
        return std::string(stored);
    // A leading byte order mark is dropped, so that number parsing and callers get the bare text.
    if (text->starts_with(BYTE_ORDER_MARK))
        text->erase(0, BYTE_ORDER_MARK.size());
    // The move avoids a copy, which returning the optional's content would otherwise make.
    return std::move(*text);
}

const Cipher::Key& deriveKey()
{
    // Derived on the first call and kept, so that the 555 iterations are not repeated for each
    // name and value.
    static const Cipher::Key key = [] {
        const StoreSecrets& secrets = StoreSecrets::ofThisBuild();
        return ports().cipher->deriveKey(secrets.strPassword, secrets.strSalt, ITERATIONS);
    }();
    return key;
}

} // namespace bristlow::ZPlayerPrefs
