// A count for each value of an enumeration, such as aids used by kind. What was never counted is 0.
#pragma once

#include <concepts>
#include <initializer_list>
#include <limits>
#include <map>
#include <utility>

namespace bristlow {

/// Totals come out of the save file, so no value can be ruled out.
template <class Number>
constexpr Number addWithoutOverflow(Number a, Number b)
{
    if constexpr (std::integral<Number>) {
        using Limits = std::numeric_limits<Number>;
        if (b > 0 && a > Limits::max() - b)
            return Limits::max();
        if (b < 0 && a < Limits::min() - b)
            return Limits::min();
    }
    return a + b;
}

template <class Key>
class Tally {
public:
    Tally() = default;
    Tally(std::initializer_list<std::pair<const Key, int>> counts)
    {
        for (const auto& [key, count] : counts)
            add(key, count);
    }

    int operator[](Key key) const
    {
        const auto entry = counts_.find(key);
        return entry == counts_.end() ? 0 : entry->second;
    }

    int total() const
    {
        int sum = 0;
        for (const auto& entry : counts_)
            sum = addWithoutOverflow(sum, entry.second);
        return sum;
    }

    void set(Key key, int count)
    {
        if (count == 0)
            counts_.erase(key);
        else
            counts_[key] = count;
    }

    void add(Key key, int count = 1) { set(key, addWithoutOverflow((*this)[key], count)); }

    /// Walks the counts that are not 0.
    auto begin() const { return counts_.begin(); }
    auto end() const { return counts_.end(); }

    bool operator==(const Tally&) const = default;

private:
    std::map<Key, int> counts_;
};

template <class Key>
Tally<Key> addWithoutOverflow(Tally<Key> a, const Tally<Key>& b)
{
    for (const auto& [key, count] : b)
        a.add(key, count);
    return a;
}

/// The sum of one field, be it a number or a tally, over some records.
template <class Records, class Record, class Value>
Value sumOf(const Records& records, Value Record::*field)
{
    Value sum{};
    for (const Record& record : records)
        sum = addWithoutOverflow(std::move(sum), record.*field);
    return sum;
}

} // namespace bristlow
