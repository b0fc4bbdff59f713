// Templates: functions that build a subtree and wire its components, registered under a path.
#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bristlow {

/// Adds one child to `parent` and returns it.
using Template = std::function<Node&(Node& parent)>;

void registerTemplate(std::string_view path, Template build);
/// Null for an unknown path. The template lives as long as the program.
const Template* findTemplate(std::string_view path);

/// Runs the template, and only then creates and enables its components, in the order they were added.
/// Inside another template, that waits for the outermost one.
Node& instantiate(const Template& build, Node& parent);
/// Throws std::invalid_argument for an unknown path.
Node& instantiate(std::string_view path, Node& parent);

} // namespace bristlow
