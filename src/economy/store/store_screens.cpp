/*
 * Builds the shop's menu, its aids page and its diamonds page as node trees, and connects their
 * buttons and notifications. Each builder starts from the same frame with a close action and the
 * wallet balance, adds its cards or rows, and then hands the widgets it needs later to components
 * through their public handles. Those handles are filled after the component is added and are used
 * in onStart, so they must be set before onStart runs. Texts come from keys given on the spot or
 * from a localizer that receives the labels.
 */
#include "economy/store/store_screens.h"

#include "economy/aids/aid_emblem.h"
#include "economy/aids/power_up_names.h"
#include "economy/api/iap_manager.h"
#include "economy/displays/wallet_balance.h"
#include "economy/store/power_up_shop_item.h"
#include "economy/store/price_button.h"
#include "economy/store/rewarded_video_offer.h"
#include "foundation/localization/screen_localizers.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/util/util.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "services/ads/ad_manager.h"

namespace bristlow {
namespace {

using kit::box;

// 30 on both sides of a 660-wide card makes 720, and centred items are placed around the middle of
// that, 360.
constexpr float MARGIN = 30;
// Also passed to box as the frame of reference for what lies inside a card, so those positions
// count from the card and not from the screen. The disc in it is centred: 33 + 124 + 33 = 190.
constexpr Vec2 CARD{660, 190};
constexpr Vec2 AID_ROW{660, 204};

/// Explains the aids, all in one size.
class StoreTradeAidsScreenLocalizer : public BaseScreenLocalizer {
public:
    /// In the order of ALL_POWERUP_TYPES.
    Labels explanationTextGUIs;

private:
    void setupLocalizedText() override
    {
        // Label and type are matched by index alone, so the list must follow the order of the
        // types and must not be longer than it.
        for (std::size_t aid = 0; aid < explanationTextGUIs.size(); ++aid)
            explanationTextGUIs[aid]->setText("<line-height=80%>" + getPowerUpDescriptionText(ALL_POWERUP_TYPES[aid]));
        // Comes after the loop because a common size can only be found once all the texts are in
        // place.
        Util::syncRichTextFontSizes(explanationTextGUIs);
    }
};

// Callers fill this by position. Name, icon and the two keys are all strings, so swapping two of
// them here would still compile and mix them up on screen. A key is left out where the label is
// handed to another component that fills it.
struct EntryOptions {
    float top = 0;
    std::string name;
    std::string icon;
    Color color;
    std::string headingKey;
    std::string explanationKey;
};

// Borrowed references to widgets in the screen, returned so that the caller can pass them on to
// its components.
struct Entry {
    Button& button;
    Label& heading;
    Label& explanation;
};

Entry addEntry(Node& screen, const EntryOptions& options)
{
    Button& button = kit::button(screen, options.name, box(MARGIN, options.top, CARD.x, CARD.y));
    Node& face = *button.face;
    face.add<Panel>(palette::SAND, kit::CARD_RADIUS).setShadow(kit::SHADOW_DEPTH);
    Node& disc = kit::disc(face, box(28, 33, 124, 124, CARD), options.color).node();
    kit::icon(disc, {0.21, 0.21, 0.79, 0.79}, options.icon);
    // The texts run from 180 to 180 + 410 = 590, just where the chevron begins, so wider texts
    // would run into it.
    kit::icon(face, box(590, 67, 56, 56, CARD), "chevron_right", options.color);
    return {
        button,
        kit::headline(
            face,
            {.anchors = box(180, 40, 410, 56, CARD), .key = options.headingKey, .size = 42, .align = Align::LEFT}),
        kit::paragraph(
            face,
            {.anchors = box(180, 98, 410, 48, CARD), .key = options.explanationKey, .size = 27, .align = Align::LEFT})};
}

void addVideoOffer(Node& screen, float top)
{
    const Entry entry = addEntry(screen, {top, "video", "ondemand_video", palette::RED, "shop.earnDiamonds.video"});
    // Sits on the screen and not on the card, and reaches the card through the handles below.
    auto& offer = screen.add<RewardedVideoInGameCurrencyOfferGUI>();
    offer.videoAdButton = entry.button;
    // The whole card, so that heading, icon and explanation dim together with the button.
    offer.parentContainer = entry.button.node();
    // Has no key of its own, since the offer writes the text with the current amount each time it
    // refreshes.
    offer.videoAdExlplanationText = entry.explanation;
}

/// Returns the label for the aid's explanation.
template <class ShopItem>
Label& addAidRow(Node& list)
{
    Node& row = kit::row(list, AID_ROW.y).node();
    // Added before the rest because the item knows its aid, and the emblem and the button's name
    // depend on that. ShopItem must derive from BasePowerUpShopItem.
    BasePowerUpShopItem& item = row.add<ShopItem>();
    const POWERUP_TYPE type = item.getPowerUpType();
    buildAidEmblem(row, box(26, 40, 124, 124, AID_ROW), type);
    item.powerUpTitleGUI =
        kit::label(row, {.anchors = box(176, 18, 460, 48, AID_ROW), .size = 38, .align = Align::LEFT, .bold = true});
    kit::label(row, {.anchors = box(176, 128, 126, 44, AID_ROW),
                     .key = "shop.currentCount",
                     .size = 28,
                     .color = palette::BLUE,
                     .align = Align::LEFT});
    // The caption before it ends at 176 + 126 = 302 and the number starts at 304, so a longer
    // caption has no room to grow.
    item.availableCountTextGUI = kit::number(row, {.anchors = box(304, 120, 130, 58, AID_ROW),
                                                   .size = 44,
                                                   .color = palette::RED,
                                                   .align = Align::LEFT,
                                                   .bold = true});
    const PriceButton buy =
        buildPriceButton(row, "buy " + EnumHelper::getEnumNameAsString(type), box(460, 115, 176, 68, AID_ROW));
    item.addButton = buy.button;
    item.costTextGUI = buy.price;
    // The one label the item does not get. It goes to the localizer, which gives all the
    // explanations one size.
    return kit::label(row, {.anchors = box(176, 66, 464, 38, AID_ROW), .size = 25, .align = Align::LEFT});
}

kit::ScreenFrame addShopFrame(Node& parent, const kit::ScreenOptions& options, Action close)
{
    const kit::ScreenFrame frame = kit::screenFrame(parent, options);
    closeWith(frame, std::move(close));
    buildWalletBalance(frame.root, BALANCE_BELOW_TITLE_BAR);
    return frame;
}

} // namespace

void StoreMenuScreen::onStart()
{
    tradeAidsScreenButton->clicked.connect(*this, CommonButtonHandlers::onStoreTradeAidsButtonClick);
    boostersScreenButton->clicked.connect(*this, CommonButtonHandlers::onBoostersMainScreenButtonClick);
    diamondPacksScreenButton->clicked.connect(*this, CommonButtonHandlers::onStoreBuyDiamondPacksButtonClick);
}

// A purchase reaches this page as a notification, so the counts are refreshed without the row or
// the buyer knowing the page.
void StoreScreen::onStart()
{
    SynchronousNotificationCenter::registerForNotification(*this, IAPManager::IAP_PURCHASED_BY_PLAYER_NOTIFICATION,
                                                           [this] { productPurchased(); });
}

void StoreScreen::refreshAll() const
{
    for (const Handle<BasePowerUpShopItem>& item : powerUpShopItems)
        item->refreshCounts();
}

Node& buildStoreMenuScreen(Node& parent)
{
    Node& screen = addShopFrame(parent, {"shopStore"}, CommonButtonHandlers::onStoreScreenCloseButtonClick).root;
    const Entry aids = addEntry(screen, {264, "aids", "lightbulb", palette::TEAL});
    // Cards are 190 high with gaps of 28: 264 + 190 + 28 = 482. The heading of the diamond section
    // follows at 730 and its first card at 812.
    const Entry boosters = addEntry(screen, {482, "boosters", "rocket_launch", palette::BLUE});
    // Without a network there will never be a video, so its row would only ever say no.
    const bool withVideos = AdManager::canEverShowRewardedVideos();
    if (withVideos)
        addVideoOffer(screen, 812);
    // Takes the place of the video card when there is none: 812 instead of 812 + 190 + 28 = 1030.
    // Both numbers are written as floats because a value chosen at run time may not be narrowed
    // from int to float inside braces.
    const Entry packs = addEntry(screen, {withVideos ? 1030.0f : 812.0f, "diamond packs", "diamond", palette::BLUE,
                                          "shop.packs.heading", "shop.packs.explanation"});
    auto& menu = screen.add<StoreMenuScreen>();
    menu.tradeAidsScreenButton = aids.button;
    menu.boostersScreenButton = boosters.button;
    menu.diamondPacksScreenButton = packs.button;

    auto& localizer = screen.add<StoreMenuScreenLocalizer>();
    localizer.shopAidHeadingTextGUI = aids.heading;
    localizer.shopAidExplanationTextGUI = aids.explanation;
    localizer.shopBoostHeadingTextGUI = boosters.heading;
    localizer.shopBoostExplanationTextGUI = boosters.explanation;
    localizer.shopExtraDiamondHeadingTextGUI =
        kit::headline(screen, {.anchors = box(MARGIN, 730, CARD.x, 60), .size = 38, .color = palette::RED});
    return screen;
}

Node& buildAidStoreScreen(Node& parent)
{
    Node& screen = addShopFrame(parent, {"shop.aids.heading", palette::TEAL},
                                CommonButtonHandlers::onStoreTradeAidsScreenCloseButtonClick)
                       .root;
    // Exactly four rows and three gaps: 4 * 204 + 3 * 18 = 870. Another aid would need a taller
    // list, and the note below starts only 22 further down.
    Node& list = screen.addChild("Aids", box(MARGIN, 264, AID_ROW.x, 870));
    list.add<VerticalLayout>(StackOptions{.spacing = 18});
    // Braces evaluate from left to right, so this order sets both the rows from top to bottom and
    // the index by which the localizer picks each description.
    screen.add<StoreTradeAidsScreenLocalizer>().explanationTextGUIs = {
        addAidRow<TimeFreezePowerUpShopItem>(list), addAidRow<TimeAddPowerUpShopItem>(list),
        addAidRow<TwoHintsPowerUpShopItem>(list), addAidRow<TwoChancesPowerUpShopItem>(list)};
    auto& store = screen.add<StoreScreen>();
    // Rows that are not active while the page is being built must be found too, or refreshAll
    // would pass them over.
    for (BasePowerUpShopItem* item : list.findComponents<BasePowerUpShopItem>(Search::INCLUDE_INACTIVE))
        store.powerUpShopItems.emplace_back(item);
    kit::paragraph(screen,
                   {.anchors = box(70, 1156, 580, 90), .key = "shop.aids.note", .size = 27, .color = palette::BLUE});
    return screen;
}

// An information page: it says that packs are not sold and how diamonds are earned, and has no
// button to buy with.
Node& buildDiamondPacksScreen(Node& parent)
{
    Node& screen =
        addShopFrame(parent, {"shop.packs.heading"}, CommonButtonHandlers::onStoreBuyDiamondPacksScreenCloseButtonClick)
            .root;
    // Disc and large diamond share the centre (360, 520). The small ones stand 99 to the left and
    // right of it, tilted in opposite directions.
    kit::disc(screen, box(160, 320, 400, 400), palette::MINT);
    kit::diamond(screen, box(196, 478, 130, 130)).node().setRotation(18);
    kit::diamond(screen, box(394, 478, 130, 130)).node().setRotation(-18);
    kit::diamond(screen, box(260, 420, 200, 200));
    kit::headline(
        screen,
        {.anchors = box(MARGIN, 780, CARD.x, 70), .key = "shop.packs.notSold", .size = 50, .color = palette::RED});
    kit::paragraph(screen, {.anchors = box(70, 866, 580, 190), .key = "shop.packs.howToEarn", .size = 32});
    return screen;
}

} // namespace bristlow
