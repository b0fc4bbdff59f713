// Mr. Bristlow's wardrobe: every piece he owns, and those he is wearing. The choice is not saved.
#pragma once

#include "character/outfit/outfit.h"

#include <optional>
#include <vector>

namespace bristlow {

class BristlowCharacterCustomizationManager : public Component {
public:
    static inline Handle<BristlowCharacterCustomizationManager> currentBristlowCharacterCustomizationManager;
    static constexpr std::string_view CHARACTER_CUSTOMIZATION_CHANGED_NOTIFICATION =
        "CHARACTER_CUSTOMIZATION_CHANGED_NOTIFICATION";

    /// The wardrobe is empty until the holders of the pictures have started.
    bool isInitialized() const { return !allHats_.empty(); }

    std::optional<Hat> getHatFotType(HAT_TYPE type) const;
    std::optional<Dress> getDressForType(DRESS_TYPE type) const;
    std::optional<CharacterHairColor> getColorForId(HAIR_COLOR_ID id) const;

    /// His everyday piece, until another is chosen.
    std::optional<Hat> currentHatInUse() const;
    std::optional<Dress> currentDressInUse() const;
    std::optional<CharacterHairColor> currentHairColorInUse() const;
    /// Each announces a change.
    void setCurrentHatInUse(const std::optional<Hat>& hat);
    void setCurrentDressInUse(const std::optional<Dress>& dress);
    void setCurrentHairColorInUse(const std::optional<CharacterHairColor>& color);

    void setupOriginal();
    void setupSanta();

private:
    void onCreate() override { currentBristlowCharacterCustomizationManager = this; }
    void onStart() override;
    void initialize();

    std::vector<Hat> allHats_;
    std::vector<Dress> allDresses_;
    std::vector<CharacterHairColor> allColors_;
    std::optional<Hat> hat_;
    std::optional<Dress> dress_;
    std::optional<CharacterHairColor> hairColor_;
};

/// The manager and the holders that it waits for.
Node& buildWardrobe(Node& parent);

} // namespace bristlow
