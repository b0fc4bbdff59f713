// The five symbols that tell styles apart without colour. Each is drawn in the middle of a slot three times as wide as
// it is high.
#pragma once

namespace bristlow {

void registerColorBlindSymbolTemplates();

} // namespace bristlow
