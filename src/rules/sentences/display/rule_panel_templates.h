// The thirteen panels of the rule display, by kind and by number of targets.
#pragma once

#include "engine/scene/templates.h"

namespace bristlow {

enum class PanelKind { GENERIC, RESULT_MATCH, LONG_TEXT, PATTERN, TEXT_ONLY };

/// A target block that holds a number, and one that holds a word.
inline constexpr Vec2 TARGET_SIZE{88, 88};
inline constexpr Vec2 WORD_TARGET_SIZE{216, 88};

/// Null unless there are one to three targets; the text-only panel takes any number.
const Template* getRuleDisplayPrefab(PanelKind kind, int targetCount);
/// Empty target blocks along the foot of a panel, for `attachGridBlockInfoToUI` to fill. Returns their row.
Node& addTargetRow(Node& panel, int targetCount, Vec2 targetSize = TARGET_SIZE);

void registerRuleDisplayTemplates();

} // namespace bristlow
