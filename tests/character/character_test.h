// A started Mr. Bristlow in a container of his own.
#pragma once

#include "character/bristlow_character.h"
#include "support/fixtures.h"

#include <algorithm>

namespace bristlow {

// Builds him from members in the order they are declared: the container first, then the character
// inside it, then references to his parts. Moving one above what it is built from would break the
// construction.
class CharacterTest : public GameTest {
protected:
    // The members exist by now, and these frames let him start before a test body runs.
    CharacterTest() { step(2); }

    // The name must exist, since the result of find is dereferenced unchecked.
    Node& part(std::string_view name) const { return *character.node().find(name); }

    std::vector<MouthExpressionType> mouthsOnShow() const
    {
        // Collects every active mouth, so a faulty overlap shows as two entries.
        std::vector<MouthExpressionType> shown;
        for (const auto& each : face.mouthAnimationController->allContainers)
            if (each.mouth->isActiveSelf())
                shown.push_back(each.expressionType);
        return shown;
    }

    /// Where every part of him is on the canvas.
    std::vector<Rect> pose() const
    {
        std::vector<Rect> places;
        for (const Component* component : character.node().findComponents<Component>())
            places.push_back(component->node().screenRect());
        return places;
    }

    Node& container = sceneRoot().addChild("Container", {0, 0, 1, 0.4});
    BristlowCharacter& character = buildBristlowCharacter(container, 0);
    FaceAnimations& face = *character.face;
    BristlowCharacterOverallAnimationController& mood = *character.mood;
};

// Measures the straight distance, so the tolerance is a circle and not a limit for each axis.
inline auto isNear(Vec2 expected, float tolerance = 0.001f)
{
    return testing::Truly([=](Vec2 actual) { return (actual - expected).length() <= tolerance; });
}

} // namespace bristlow
