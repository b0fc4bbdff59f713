// The Cipher port on Nettle.
#pragma once

#include "engine/ports/cipher.h"

#include <memory>

namespace bristlow {

std::shared_ptr<Cipher> makeNettleCipher();

} // namespace bristlow
