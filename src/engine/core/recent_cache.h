// Remembers what was made recently, within a budget. Values that go unused for a whole budget's worth are dropped.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>

namespace bristlow {

template <class Value>
class RecentCache {
public:
    using Cost = std::size_t (*)(const Value&);

    RecentCache(std::size_t budget, Cost costOf) : budget_(budget), costOf_(costOf) {}

    template <class Make>
    Value get(const std::string& key, Make make)
    {
        if (const auto found = young_.find(key); found != young_.end())
            return found->second;
        auto kept = old_.extract(key);
        Value value = kept ? std::move(kept.mapped()) : make();
        if (youngCost_ > budget_ / 2) {
            old_ = std::exchange(young_, {});
            youngCost_ = 0;
        }
        youngCost_ += costOf_(value);
        young_.emplace(key, value);
        return value;
    }

private:
    std::size_t budget_;
    Cost costOf_;
    std::size_t youngCost_ = 0;
    std::unordered_map<std::string, Value> young_;
    std::unordered_map<std::string, Value> old_;
};

} // namespace bristlow
