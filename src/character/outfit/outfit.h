// The pieces of Mr. Bristlow's outfits, and the components that hold their pictures.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace bristlow {

enum class HAT_TYPE { ORIGINAL_LINING_HAT = 0, SANTA_CAP = 10 };
enum class DRESS_TYPE { ORIGINAL_RED_BLUE_YELLOW_TIE_DRESS = 0, SANTA_DRESS = 10 };
enum class HAIR_COLOR_ID { ORIGINAL_DARK_BLUE = 0, SANTA_LIGHT_SILVER = 10 };

struct Hat {
    HAT_TYPE hatType{};
    // Names the picture that BristlowCharacterCustomizer gives to the hat's image.
    std::string hatAsset;
    /// Within the top hat's box.
    Anchors anchors;
    // Set for the top hat alone; the drawing's lining object is switched on or off by it.
    bool showHatLining = false;

    // The manager's wear() relies on this to tell a real change from a repeated choice, so a new
    // field counts as part of the piece at once.
    bool operator==(const Hat&) const = default;
};

struct Dress {
    DRESS_TYPE dressType{};
    std::string dressAsset;

    bool operator==(const Dress&) const = default;
};

struct CharacterHairColor {
    static constexpr Color ORIGINAL_DARK_BLUE = Color::bytes(44, 55, 70);
    static constexpr Color SANTA_LIGHT_SILVER = Color::bytes(205, 204, 203);

    // Part of the comparison too: the same colour under another id counts as a change.
    HAIR_COLOR_ID colorId{};
    Color hairColor;

    bool operator==(const CharacterHairColor&) const = default;
};

class HatSVGAssets : public Component {
public:
    // The most recently created holder; creating a second one replaces it here.
    static inline Handle<HatSVGAssets> currentHatSVGAssets;
    static constexpr std::string_view HAT_SVG_ASSETS_INITIALIZED_NOTIFICATION =
        "HAT_SVG_ASSETS_INITIALIZED_NOTIFICATION";
    static constexpr const char* ORIGINAL_LINING_HAT_ASSET = "character/top_hat";
    static constexpr const char* SANTA_CAP = "character/santa_cap";

    // The manager asks this of both holders, also while it handles the notification that onStart()
    // sends.
    bool isInitialized() const { return hasStarted(); }

private:
    // Set on creation rather than at the start, so that the manager can find a holder that is
    // still waiting to start.
    void onCreate() override { currentHatSVGAssets = this; }
    void onStart() override;
};

// Works as HatSVGAssets does, with a notification of its own, since either holder may be the last
// to start.
class DressSVGAssets : public Component {
public:
    static inline Handle<DressSVGAssets> currentDressSVGAssets;
    static constexpr std::string_view DRESS_SVG_ASSETS_INITIALIZED_NOTIFICATION =
        "DRESS_SVG_ASSETS_INITIALIZED_NOTIFICATION";
    static constexpr const char* ORIGINAL_RED_BLUE_YELLOW_TIE_DRESS_ASSET = "character/suit";
    static constexpr const char* SANTA_DRESS = "character/santa_coat";

    bool isInitialized() const { return hasStarted(); }

private:
    void onCreate() override { currentDressSVGAssets = this; }
    void onStart() override;
};

} // namespace bristlow
