// The shop, the booster screens and the gift screens.
#pragma once

namespace bristlow {

void registerEconomyTemplates();

} // namespace bristlow
