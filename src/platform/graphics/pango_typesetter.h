// Text through Pango and Cairo.
#pragma once

#include "engine/ports/typesetter.h"

namespace bristlow {

std::shared_ptr<Typesetter> makePangoTypesetter();

} // namespace bristlow
