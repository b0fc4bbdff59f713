/*
 * Reaches the services through ports(), whose `services` pointer must be set by then.
 */
#include "engine/ports/services/service_ports.h"

#include "engine/ports/ports.h"

namespace bristlow {

const ServicePorts& services()
{
    return *ports().services;
}

} // namespace bristlow
