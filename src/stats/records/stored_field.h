// A record describes its saved values as a tuple of StoredField; that one table drives loading, merging and saving.
#pragma once

#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/enum_helper.h"
#include "stats/tally.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>

namespace bristlow {

/// How a game's value goes into the stored one.
enum class Fold {
    /// Adds what is above 0.
    SUM,
    /// Adds losses too.
    NET,
    MAXIMUM,
    /// For tallies: the whole of the one with the larger total.
    LARGEST_TOTAL,
};

template <class Record, class Value, class Source>
struct StoredField {
    constexpr StoredField(std::string_view name, Value Record::*field, Fold folding, Source source)
        : key(name), stored(field), fold(folding), ofGame(source)
    {
    }

    std::string_view key;
    Value Record::*stored;
    Fold fold;
    /// A member of the game, or a function of it.
    Source ofGame;
};

/// The source of a field that counts games.
inline constexpr auto ONE_GAME = [](const auto& /*game*/) { return 1; };

/// The entries of one record in the save file. Whole numbers are kept in 32 bits, the others in single precision.
class RecordStore {
public:
    explicit RecordStore(std::string keyPrefix) : keyPrefix_(std::move(keyPrefix)) {}

    template <class Record, class... Fields>
    void load(Record& record, const std::tuple<Fields...>& table) const
    {
        std::apply([&](const Fields&... field) { (read(field.key, record.*field.stored), ...); }, table);
    }

    /// Writes only the entries whose values change.
    template <class Record, class Game, class... Fields>
    void mergeAndSave(Record& record, const Game& game, const std::tuple<Fields...>& table) const
    {
        std::apply(
            [&](const Fields&... field) {
                (merge(field.key, record.*field.stored, field.fold, std::invoke(field.ofGame, game)), ...);
            },
            table);
        ZPlayerPrefs::Save();
    }

private:
    /// The parts joined in one allocation: start-up builds a key for nearly every entry.
    static std::string joined(std::initializer_list<std::string_view> parts)
    {
        std::size_t length = 0;
        for (const std::string_view part : parts)
            length += part.size();
        std::string text;
        text.reserve(length);
        for (const std::string_view part : parts)
            text.append(part);
        return text;
    }

    template <class Kind>
    static std::string itemOf(Kind kind, std::string_view suffix)
    {
        return joined({nameOf(kind), suffix});
    }

    template <class Number>
    static Number folded(Number stored, Fold fold, Number value)
    {
        if (fold == Fold::MAXIMUM)
            return std::max(stored, value);
        return fold == Fold::NET || value > 0 ? addWithoutOverflow(stored, value) : stored;
    }

    std::string keyOf(std::string_view item) const { return joined({keyPrefix_, item}); }

    template <class Number>
    void read(std::string_view item, Number& value) const
    {
        if constexpr (std::integral<Number>) {
            value = ZPlayerPrefs::GetInt(keyOf(item));
        } else {
            const float saved = ZPlayerPrefs::GetFloat(keyOf(item));
            value = std::isfinite(saved) ? saved : 0;
        }
    }

    template <class Kind>
    void read(std::string_view suffix, Tally<Kind>& tally) const
    {
        for (const Kind kind : EnumHelper::VALUES<Kind>)
            tally.set(kind, ZPlayerPrefs::GetInt(joined({keyPrefix_, nameOf(kind), suffix})));
    }

    template <class Number>
    void write(std::string_view item, Number value) const
    {
        if constexpr (std::integral<Number>)
            ZPlayerPrefs::SetInt(keyOf(item), static_cast<int>(value));
        else
            ZPlayerPrefs::SetFloat(keyOf(item), static_cast<float>(value));
    }

    template <class Number>
    void merge(std::string_view item, Number& stored, Fold fold, Number value) const
    {
        const Number before = std::exchange(stored, folded(stored, fold, value));
        if (stored != before)
            write(item, stored);
    }

    template <class Kind>
    void merge(std::string_view suffix, Tally<Kind>& stored, Fold fold, const Tally<Kind>& counts) const
    {
        const bool whole = fold == Fold::LARGEST_TOTAL;
        if (whole && counts.total() <= stored.total())
            return;
        for (const Kind kind : EnumHelper::VALUES<Kind>) {
            const int count = whole ? counts[kind] : folded(stored[kind], fold, counts[kind]);
            if (whole || count != stored[kind])
                write(itemOf(kind, suffix), count);
            stored.set(kind, count);
        }
    }

    std::string keyPrefix_;
};

} // namespace bristlow
