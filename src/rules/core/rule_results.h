// How often each rule was solved and failed, by identifier. A rule that has been played counts as discovered.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace bristlow {

class OperatorCombination;

inline constexpr std::string_view SUCCESS_COUNT_SAVE_KEY_SUFFIX = "_SUCCESS_COUNT_SAVE_KEY_SUFFIX";
inline constexpr std::string_view FAILURE_COUNT_SAVE_KEY_SUFFIX = "_FAILURE_COUNT_SAVE_KEY_SUFFIX";

std::string getOperatorResultSuccessKey(std::string_view comboId);
std::string getOperatorResultFailureKey(std::string_view comboId);
int getOperatorResultCount(const std::string& key);
void saveOperatorResultCount(const std::string& key, int newCount);

int getOperatorResultSuccessCount(std::string_view comboId);
int getOperatorResultFailureCount(std::string_view comboId);
int getOperatorResultTotalUsageCount(std::string_view comboId);

/// One entry of a world's schedule. Two entries are equal when they name the same rule.
struct WorldDiscoveryOperatorCombinationWrapper {
    std::string_view operatorCombinationId;
    int levelOnWhichToDiscover = 0;
    int minLevelOnWhichToUseAfterDiscovery = 0;

    bool isOperatorCombinationDiscovered() const { return getOperatorResultTotalUsageCount(operatorCombinationId) > 0; }
    bool operator==(const WorldDiscoveryOperatorCombinationWrapper& other) const
    {
        return operatorCombinationId == other.operatorCombinationId;
    }
};

/// A ready rule, and the level on which it is introduced.
struct DiscoveryOperatorWrapper {
    std::shared_ptr<OperatorCombination> operatorCombination;
    int hardLevelNumOnWhichToDiscover = 0;
};

} // namespace bristlow
