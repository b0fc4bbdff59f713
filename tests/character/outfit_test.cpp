/*
 * Dresses the character through the current wardrobe and checks what follows: announcements,
 * images, colours, the pause in the mood animations and the edge of the moustache. The last test
 * builds its own scene, to show that the wardrobe has a hat only once the hat and the dress
 * holders have both started.
 */
#include "character/outfit/bristlow_character_customization_manager.h"
#include "character_test.h"
#include "engine/draw/image.h"
#include "foundation/notifications/notification_center.h"

namespace bristlow {
namespace {

using Wardrobe = BristlowCharacterCustomizationManager;
using OutfitTest = CharacterTest;
using WardrobeTest = SceneTest;

TEST_F(OutfitTest, ChangingAnnouncesEachPieceDressesHimAndBrieflyHoldsHisMood)
{
    Wardrobe& wardrobe = *Wardrobe::currentBristlowCharacterCustomizationManager;
    int announcements = 0;
    SynchronousNotificationCenter::registerForNotification(
        *this, Wardrobe::CHARACTER_CUSTOMIZATION_CHANGED_NOTIFICATION, [&] { ++announcements; });
    mood.runStartScreenCharacterAnimations();

    // This must announce nothing, so the 3 counted below belong to setupSanta alone.
    wardrobe.setupOriginal();
    EXPECT_EQ(announcements, 0);
    wardrobe.setupSanta();
    EXPECT_EQ(announcements, 3);
    // The pause has to show after step(2) and be over after step(3) more, so both counts matter.
    step(2);
    EXPECT_FALSE(mood.isRunningAnimations());
    step(3);
    EXPECT_TRUE(mood.isRunningAnimations());

    run(7); // Long enough for a shake of the hat, which must not undo the cap's fit.
    EXPECT_GT(part("HatImage").anchors().max.y, 1.2f);
    EXPECT_FALSE(part("HatLining").isActive());
    EXPECT_EQ(part("Body").get<Image>()->source(), DressSVGAssets::SANTA_DRESS);
    EXPECT_EQ(part("Curl").get<Graphic>()->color(), CharacterHairColor::SANTA_LIGHT_SILVER);
}

TEST_F(OutfitTest, OnlyTheSilverMoustacheHasADarkerEdge)
{
    character.moustache->drawMoustache(100, 0);
    step();
    const auto hasEdge = [&](std::string_view name) {
        Graphic& hair = *part(name).get<Graphic>();
        // The edge lives in the mesh's vertex colours: one vertex with less red than the hair's
        // own colour is enough to count as an edge.
        return std::ranges::any_of(hair.mesh().vertices,
                                   [&](const Vertex& each) { return each.color.r < hair.color().r; });
    };
    EXPECT_FALSE(hasEdge("Band") || hasEdge("Curl"));
    Wardrobe::currentBristlowCharacterCustomizationManager->setupSanta();
    // Both parts need the edge here, whereas above neither may have it.
    EXPECT_TRUE(hasEdge("Band") && hasEdge("Curl"));
}

TEST_F(WardrobeTest, IsStockedOnceBothHoldersHaveStarted)
{
    sceneRoot().add<SynchronousNotificationCenter>();
    const auto& wardrobe = sceneRoot().add<Wardrobe>();
    sceneRoot().add<HatSVGAssets>();
    step();
    EXPECT_FALSE(wardrobe.currentHatInUse());

    sceneRoot().add<DressSVGAssets>();
    step();
    EXPECT_EQ(wardrobe.currentHatInUse().value().hatType, HAT_TYPE::ORIGINAL_LINING_HAT);
}

} // namespace
} // namespace bristlow
