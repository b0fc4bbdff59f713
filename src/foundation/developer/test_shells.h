// Blank starting points for a scratch scene.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

#include <array>

namespace bristlow {

class TestCompression : public Component {};

/// A record with one field of each common kind.
struct TestClass {
    std::string myString;
    Handle<Node> go;
    std::string go_id;
    std::array<float, 3> somePosition{};
    Color color;
    std::vector<int> myArray{2, 43, 12};
};

} // namespace bristlow
