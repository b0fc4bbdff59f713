// Where the preferences are kept between runs.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace bristlow {

using SavedValue = std::variant<int, float, std::string>;
using SavedEntries = std::unordered_map<std::string, SavedValue>;

class SaveFile {
public:
    struct Contents {
        SavedEntries entries;
        /// Set when the file was damaged and has been moved there. What could be read of it is in the entries, and
        /// saved again already.
        std::optional<std::string> damagedFileMovedTo;
        /// Set when the file is there but cannot be read, naming it: nothing must then be written over it.
        std::optional<std::string> unreadable;
    };
    struct Change {
        std::string key;
        /// Nothing deletes the entry.
        std::optional<SavedValue> value;
    };
    /// A commit refused for want of room on the disk.
    struct DiskFull : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// An ordinary commit may be lost to a power cut until a later durable one; a durable one never is, once made.
    enum class Durability { ORDINARY, DURABLE };

    virtual ~SaveFile() = default;

    virtual Contents load() = 0;
    /// Writes all of the changes, or none of them and throws std::runtime_error, DiskFull where that is why.
    virtual void commit(const std::vector<Change>& changes, Durability durability = Durability::ORDINARY) = 0;
};

} // namespace bristlow
