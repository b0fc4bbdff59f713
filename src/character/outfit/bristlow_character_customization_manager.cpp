/*
 * Fills the wardrobe once both picture holders have started, then tracks which hat, dress and hair
 * colour are worn. The setters go through wear(), which stores a changed piece and sends one
 * notification; listeners then read the outfit back through the getters. Until initialize() has
 * succeeded, the lists are empty and lookups find nothing.
 */
#include "character/outfit/bristlow_character_customization_manager.h"

#include "engine/scene/node.h"
#include "foundation/notifications/notification_center.h"

#include <algorithm>

namespace bristlow {

namespace {

// The cap spills over the box on all four sides: it is about 1.12 boxes wide and 1.27 high.
constexpr Anchors SANTA_CAP_ANCHORS{-0.05910006f, -0.06480633f, 1.0591f, 1.201241f};

// Returns a copy of the first piece whose field equals the id, or nothing if there is none.
template <class Piece, class Id>
std::optional<Piece> findPiece(const std::vector<Piece>& pieces, Id Piece::*field, Id id)
{
    const auto found = std::ranges::find(pieces, id, field);
    return found == pieces.end() ? std::nullopt : std::optional(*found);
}

void sendNotificationForCustomizationChange()
{
    SynchronousNotificationCenter::dispatchNotification(
        BristlowCharacterCustomizationManager::CHARACTER_CUSTOMIZATION_CHANGED_NOTIFICATION);
}

template <class Piece>
void wear(std::optional<Piece>& worn, const std::optional<Piece>& piece)
{
    // Pieces are compared field by field, so choosing what is already worn stays silent.
    if (worn == piece)
        return;
    // Stored before the notification goes out, because listeners ask for the current outfit when
    // they receive it.
    worn = piece;
    sendNotificationForCustomizationChange();
}

} // namespace

std::optional<Hat> BristlowCharacterCustomizationManager::getHatFotType(HAT_TYPE type) const
{
    return findPiece(allHats_, &Hat::hatType, type);
}

std::optional<Dress> BristlowCharacterCustomizationManager::getDressForType(DRESS_TYPE type) const
{
    return findPiece(allDresses_, &Dress::dressType, type);
}

std::optional<CharacterHairColor> BristlowCharacterCustomizationManager::getColorForId(HAIR_COLOR_ID id) const
{
    return findPiece(allColors_, &CharacterHairColor::colorId, id);
}

std::optional<Hat> BristlowCharacterCustomizationManager::currentHatInUse() const
{
    // An empty choice falls back to the everyday hat, so the result is empty only if that hat is
    // not in the list yet.
    return hat_ ? hat_ : getHatFotType(HAT_TYPE::ORIGINAL_LINING_HAT);
}

std::optional<Dress> BristlowCharacterCustomizationManager::currentDressInUse() const
{
    return dress_ ? dress_ : getDressForType(DRESS_TYPE::ORIGINAL_RED_BLUE_YELLOW_TIE_DRESS);
}

std::optional<CharacterHairColor> BristlowCharacterCustomizationManager::currentHairColorInUse() const
{
    return hairColor_ ? hairColor_ : getColorForId(HAIR_COLOR_ID::ORIGINAL_DARK_BLUE);
}

void BristlowCharacterCustomizationManager::setCurrentHatInUse(const std::optional<Hat>& hat)
{
    wear(hat_, hat);
}

void BristlowCharacterCustomizationManager::setCurrentDressInUse(const std::optional<Dress>& dress)
{
    wear(dress_, dress);
}

void BristlowCharacterCustomizationManager::setCurrentHairColorInUse(const std::optional<CharacterHairColor>& color)
{
    wear(hairColor_, color);
}

void BristlowCharacterCustomizationManager::setupOriginal()
{
    setCurrentDressInUse(getDressForType(DRESS_TYPE::ORIGINAL_RED_BLUE_YELLOW_TIE_DRESS));
    setCurrentHatInUse(getHatFotType(HAT_TYPE::ORIGINAL_LINING_HAT));
    setCurrentHairColorInUse(getColorForId(HAIR_COLOR_ID::ORIGINAL_DARK_BLUE));
}

void BristlowCharacterCustomizationManager::setupSanta()
{
    // Each piece that changes is announced by itself, so listeners briefly see a mixture, such as
    // the Santa coat with the top hat.
    setCurrentDressInUse(getDressForType(DRESS_TYPE::SANTA_DRESS));
    setCurrentHatInUse(getHatFotType(HAT_TYPE::SANTA_CAP));
    setCurrentHairColorInUse(getColorForId(HAIR_COLOR_ID::SANTA_LIGHT_SILVER));
}

void BristlowCharacterCustomizationManager::onStart()
{
    // Tried at once in case both holders have already started; the notifications below cover a
    // holder that starts later.
    initialize();
    for (const std::string_view name : {DressSVGAssets::DRESS_SVG_ASSETS_INITIALIZED_NOTIFICATION,
                                        HatSVGAssets::HAT_SVG_ASSETS_INITIALIZED_NOTIFICATION})
        SynchronousNotificationCenter::registerForNotification(*this, name, [this] { initialize(); });
}

void BristlowCharacterCustomizationManager::initialize()
{
    const auto ready = [](const auto& holder) { return holder && holder->isInitialized(); };
    // A filled wardrobe is left alone, so a repeated notification does not undo the player's
    // choice. Each handle is tested before use, as its holder may not exist yet.
    if (isInitialized() || !ready(HatSVGAssets::currentHatSVGAssets) || !ready(DressSVGAssets::currentDressSVGAssets))
        return;

    allHats_ = {{.hatType = HAT_TYPE::ORIGINAL_LINING_HAT,
                 .hatAsset = HatSVGAssets::ORIGINAL_LINING_HAT_ASSET,
                 .showHatLining = true},
                {.hatType = HAT_TYPE::SANTA_CAP, .hatAsset = HatSVGAssets::SANTA_CAP, .anchors = SANTA_CAP_ANCHORS}};
    allDresses_ = {
        {DRESS_TYPE::ORIGINAL_RED_BLUE_YELLOW_TIE_DRESS, DressSVGAssets::ORIGINAL_RED_BLUE_YELLOW_TIE_DRESS_ASSET},
        {DRESS_TYPE::SANTA_DRESS, DressSVGAssets::SANTA_DRESS}};
    allColors_ = {{HAIR_COLOR_ID::ORIGINAL_DARK_BLUE, CharacterHairColor::ORIGINAL_DARK_BLUE},
                  {HAIR_COLOR_ID::SANTA_LIGHT_SILVER, CharacterHairColor::SANTA_LIGHT_SILVER}};
    // Has to come after all three lists are filled: its first notification already makes
    // BristlowCharacterCustomizer read the hat, the dress and the hair colour.
    setupOriginal();
}

Node& buildWardrobe(Node& parent)
{
    Node& wardrobe = parent.addChild("Wardrobe");
    wardrobe.add<HatSVGAssets>();
    wardrobe.add<DressSVGAssets>();
    wardrobe.add<BristlowCharacterCustomizationManager>();
    return wardrobe;
}

} // namespace bristlow
