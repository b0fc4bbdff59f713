// The services' part of the start-up.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

void registerServiceTemplates();
/// The facades, for as long as the game runs. They look at the statistics only once they start.
void addDeviceServices(Node& managers);

} // namespace bristlow
