/*
 * Decides whether a returning player has release notes to read, and composes them. onStart() reads
 * and sets both shown flags, then either destroys the whole popup or fills its label with the
 * notes still unread. The label handle must be set by then, which buildReleaseUpdateInfo() sees to
 * right after adding the component.
 */
#include "screens/opening/v1_4_release_update_info.h"

#include "engine/input/main_button.h"
#include "engine/storage/preferences.h"
#include "foundation/storage/player_prefs_x.h"
#include "kit/kit.h"
#include "screens/navigation/menu_closer.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

constexpr const char* START_TEXT = "<b>Thank you for playing! Just an update on some changes in this new release:</b>";
constexpr const char* VERSION_1_4_TEXT =
    "- Changed the way Aid's were given on a per game basis. That has been removed. Instead a fixed number of Aid's "
    "are given one time up front from this release onwards. earn diamonds in the game and trade them for more Aids! "
    "\n\n- We would also be giving a graphical record of your performance from this release onwards using a super "
    "secret formula to calculate your proficiency! :)";
constexpr const char* VERSION_1_5_TEXT =
    "- There are certain 'Rule Variations' in the game besides the standard one. If you haven't encountered them, then "
    "no worries! If you have, then just note that from this release onwards, these variations will be discovered by "
    "the player one by one. Also we will tell you how many you have discovered so far and also how successful you are "
    "in tackling them!";
constexpr const char* END_TEXT = "More updates will keep coming! Keep playing! Keep enjoying!";

/// Whether it had been shown before.
bool markShown(const char* key)
{
    // Read before the write below, or the answer would be true even the first time.
    const bool wasShown = PlayerPrefsX::GetBool(key);
    PlayerPrefsX::SetBool(key, true);
    preferences().save();
    return wasShown;
}

} // namespace

// Whoever missed the 1.4 note gets both, even if the 1.5 flag is set. With (true, false) only the
// 1.5 note appears. With (true, true) just the greeting and the closing line would remain, a case
// onStart() keeps from the player.
std::string V1_4ReleaseUpdateInfo::getUpdateInfoToShow(bool is1_4UpdateInfoShown, bool is1_5UpdateInfoShown)
{
    std::string text = std::string("<line-height=80%>") + START_TEXT + "\n\n";
    if (!is1_4UpdateInfoShown)
        text.append(VERSION_1_4_TEXT).append("\n\n");
    if (!is1_4UpdateInfoShown || !is1_5UpdateInfoShown)
        text.append(VERSION_1_5_TEXT).append("\n\n");
    return text + END_TEXT;
}

void V1_4ReleaseUpdateInfo::onStart()
{
    // Both flags are set before the decision to show anything. A newcomer, who sees no popup, is
    // therefore marked too, and is not told of these old changes after a first game.
    const bool knows1_4 = markShown(V_1_4_RELEASE_UPDATE_SCREEN_SHOWN_SAVE_KEY);
    const bool knows1_5 = markShown(V_1_5_RELEASE_UPDATE_SCREEN_SHOWN_SAVE_KEY);
    const bool isNewcomer = StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalGamesPlayed() < 1;
    if ((knows1_4 && knows1_5) || isNewcomer) {
        node().destroy();
        return;
    }
    updateInfoTextGUI->setText(getUpdateInfoToShow(knows1_4, knows1_5));
}

Node& buildReleaseUpdateInfo(Node& parent)
{
    // The card's own size. Passing it to kit::box() measures the parts inside against the card
    // instead of the screen.
    constexpr Vec2 CARD{640, 1080};
    Node& root = kit::veil(parent, "What's New").node();
    Node& card = kit::card(root, kit::box(40, 100, CARD.x, CARD.y)).node();
    kit::headline(card, {.anchors = kit::box(40, 36, 560, 70, CARD), .key = "whatsNew", .size = 50});

    auto& popup = root.add<V1_4ReleaseUpdateInfo>();
    popup.updateInfoTextGUI =
        kit::paragraph(card, {.anchors = kit::box(44, 116, 552, 816, CARD), .align = Align::LEFT});
    popup.updateInfoTextGUI->setLineSpacing(1.25f);
    Button& ok = kit::textButton(card, {.anchors = kit::box(180, 956, 280, 88, CARD), .key = "ok"});
    ok.node().add<MainButton>();
    // The popup may be captured by reference because it is a component of root, the same node that
    // its click handler destroys.
    closeWith(root, ok, [&popup] { popup.onOKButtonClick(); });
    return root;
}

} // namespace bristlow
