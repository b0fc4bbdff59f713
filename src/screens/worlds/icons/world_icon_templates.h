// The thirteen world icons. Each is the largest square that fits its parent, and suits any size and any ground.
#pragma once

namespace bristlow {

void registerWorldIconTemplates();

} // namespace bristlow
