// Registers the templates that block contents are drawn with: the text and the clock dial.
#pragma once

namespace bristlow {

void registerContentTemplates();

} // namespace bristlow
