// All that the game needs of the machine. src/platform/ has the Linux forms; the workbench has simulated ones.
#pragma once

#include <memory>

namespace bristlow {

struct Ports {
    std::shared_ptr<class Display> display;
    std::shared_ptr<class Typesetter> typesetter;
    std::shared_ptr<class Pictures> pictures;
    std::shared_ptr<class Audio> audio;
    std::shared_ptr<class SaveFile> saveFile;
    std::shared_ptr<class Device> device;
    std::shared_ptr<class Cipher> cipher;
    std::shared_ptr<struct ServicePorts> services;
};

/// The running engine's.
const Ports& ports();

} // namespace bristlow
