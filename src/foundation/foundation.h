// The single instances that everything else relies on, in the order they must be created.
#pragma once

namespace bristlow {

class Node;

/// A template. Throws std::runtime_error when the build's secrets are unusable, before anything is read or saved.
Node& buildFoundation(Node& parent);

} // namespace bristlow
