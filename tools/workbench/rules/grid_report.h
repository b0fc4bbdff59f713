// A rule's grid as one line of JSON.
#pragma once

#include <string>
#include <string_view>

namespace bristlow {

class OperatorCombination;

/// The sentence, the blocks, the targets, the recorded answer and every swipe that the judge accepts.
std::string gridReport(std::string_view className, OperatorCombination& rule);

} // namespace bristlow
