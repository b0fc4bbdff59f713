// The services as a Linux desktop has them. None of them opens a network connection.
#pragma once

#include "engine/ports/services/service_ports.h"

#include <filesystem>

namespace bristlow {

/// The reminders are kept in `dataFolder`; analytics and crash reports in `stateFolder`.
std::shared_ptr<ServicePorts> makeDesktopServices(const std::filesystem::path& dataFolder,
                                                  const std::filesystem::path& stateFolder);

/// All of `bristlow --post-reminders`; needs no engine. False when a reminder that is due could not be posted.
bool postDesktopReminders(const std::filesystem::path& dataFolder);

} // namespace bristlow
