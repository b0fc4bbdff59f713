/*
 * Keeps two counters for a rule in the preferences, each under the rule's identifier plus a
 * suffix. The total is added up on each call and never stored. Saving overwrites the old count, so
 * a caller that wants to add one must read first.
 */
#include "rules/core/rule_results.h"

#include "engine/storage/preferences.h"

namespace bristlow {

std::string getOperatorResultSuccessKey(std::string_view comboId)
{
    return std::string(comboId).append(SUCCESS_COUNT_SAVE_KEY_SUFFIX);
}

std::string getOperatorResultFailureKey(std::string_view comboId)
{
    return std::string(comboId).append(FAILURE_COUNT_SAVE_KEY_SUFFIX);
}

int getOperatorResultCount(const std::string& key)
{
    return preferences().getInt(key);
}

void saveOperatorResultCount(const std::string& key, int newCount)
{
    preferences().setInt(key, newCount);
}

int getOperatorResultSuccessCount(std::string_view comboId)
{
    return getOperatorResultCount(getOperatorResultSuccessKey(comboId));
}

int getOperatorResultFailureCount(std::string_view comboId)
{
    return getOperatorResultCount(getOperatorResultFailureKey(comboId));
}

// A single failure already makes this positive, which is enough for a schedule entry to count as
// discovered.
int getOperatorResultTotalUsageCount(std::string_view comboId)
{
    return getOperatorResultSuccessCount(comboId) + getOperatorResultFailureCount(comboId);
}

} // namespace bristlow
