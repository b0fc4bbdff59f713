/*
 * Builds the panels that lie over the game: menus, error panel, countdown, ready sign, pause hint
 * and bonus help. Apart from the ready sign, each is switched off once built, and the caller turns
 * it on when needed. The functions attach no click handlers; they return the nodes, labels and
 * buttons for the caller to work with. Both menus share one card layout and differ in their
 * MenuLook and in what lies behind the card.
 */
#include "session/scene/game_overlays.h"

#include "engine/input/main_button.h"
#include "kit/kit.h"
#include "session/scene/game_stage.h"

namespace bristlow {
namespace {

// What sets one menu apart from another. The keys are for localized texts, while the two names
// identify the button nodes, so that both menus can share the caption for ending the game and
// still have distinct buttons.
struct MenuLook {
    const char* icon;
    const char* titleKey;
    const char* messageKey;
    const char* goOnKey;
    const char* goOnName;
    const char* endGameName;
};

GameMenu addMenuCard(Node& root, const MenuLook& look)
{
    // Boxes given CARD as their last argument are measured within the card, from its top left. The
    // card is centred on the 720-wide canvas: 58 + 604 + 58.
    constexpr Vec2 CARD{604, 570};
    Node& card = kit::card(root, kit::box(58, 370, CARD.x, CARD.y)).node();
    // Starting at -70 with a height of 140, the badge sits half above the card's top edge. It is
    // centred by 232 + 140 + 232 = 604.
    Panel& badge = kit::disc(card, kit::box(232, -70, 140, 140, CARD), palette::GOLD);
    badge.setShadow(kit::SHADOW_DEPTH);
    kit::icon(badge.node(), {0.2f, 0.2f, 0.8f, 0.8f}, look.icon, palette::INK);
    kit::headline(card, {.anchors = kit::box(40, 96, 524, 76, CARD), .key = look.titleKey, .size = 60});
    Label& message = kit::paragraph(
        card, {.anchors = kit::box(56, 176, 492, 96, CARD), .key = look.messageKey, .color = palette::BLUE});
    Button& goOn = kit::textButton(card, {.anchors = kit::box(82, 300, 440, 104, CARD),
                                          .key = look.goOnKey,
                                          .icon = "play_arrow",
                                          .color = palette::TEAL,
                                          .size = 40,
                                          .name = look.goOnName});
    Button& endGame = kit::textButton(card, {.anchors = kit::box(82, 430, 440, 92, CARD),
                                             .key = "game.endGame",
                                             .color = palette::SAND,
                                             .textColor = palette::RED,
                                             .size = 34,
                                             .name = look.endGameName});
    // Only the button that goes on is the main one, never the one that ends the game.
    goOn.node().add<MainButton>();
    root.setActive(false);
    return {root, message, goOn, endGame};
}

} // namespace

GameMenu buildPauseMenu(Node& parent)
{
    Node& root = kit::backdrop(parent, "Pause menu", palette::BLUE).node();
    // Covers half of the blue backdrop, and is added before the card.
    kit::panel(root, {0, 0.5f, 1, 1}, palette::RED);
    return addMenuCard(root, {"pause", "game.paused", "game.paused.message", "game.resumeGame", "resume", "quit"});
}

GameMenu buildLifeMenu(Node& parent)
{
    return addMenuCard(kit::veil(parent, "Life menu").node(),
                       {"favorite", "continueGameOption.title", "", "game.useLife", "useLife", "giveUp"});
}

// Reaches from the aids band down to the bottom of the canvas, so its height follows if the band
// moves.
TextPanel buildErrorPanel(Node& parent)
{
    Node& root = parent.addChild("Error panel", kit::box(0, StageBand::AIDS, 720, CANVAS_SIZE.y - StageBand::AIDS));
    root.add<Panel>(palette::GOLD);
    Label& text = kit::paragraph(root, {.anchors = {0.04f, 0.1f, 0.96f, 0.9f}, .size = 34, .bold = true});
    root.setActive(false);
    return {root, text};
}

TextPanel buildResumeCountdown(Node& parent)
{
    // Over the timer, which stands still meanwhile.
    Node& root = kit::pill(parent, kit::box(20, StageBand::TIMER + 8, 680, 52), palette::INK).node();
    Label& text = kit::label(root, {.anchors = {0.05f, 0, 0.95f, 1}, .color = palette::WHITE, .bold = true});
    root.setActive(false);
    return {root, text};
}

// The sign takes the middle 44 % of the slot's height. It stays active and nothing is returned, so
// showing and hiding it is up to the slot.
void buildReadySign(Node& ruleSlot)
{
    Node& sign = kit::panel(ruleSlot, {0, 0.28f, 1, 0.72f}, palette::PAPER.withAlpha(0.7f)).node();
    kit::headline(sign, {.anchors = {0.1f, 0, 0.9f, 1}, .key = "game.ready", .size = 56});
}

Node& buildPauseHint(Node& parent)
{
    // Child boxes are measured within this size: 184 + 72 + 184 = 440 centres the disc, and the
    // text starts 12 below it.
    constexpr Vec2 SIZE{440, 220};
    Node& root = parent.addChild("Pause hint", kit::box(140, 720, SIZE.x, SIZE.y));
    Panel& disc = kit::disc(root, kit::box(184, 0, 72, 72, SIZE), palette::STONE);
    kit::icon(disc.node(), {0.2f, 0.2f, 0.8f, 0.8f}, "pause", palette::INK);
    kit::paragraph(root,
                   {.anchors = kit::box(24, 84, 392, 120, SIZE), .key = "game.pauseInfo", .color = palette::BLUE});
    root.setActive(false);
    return root;
}

// Returns the button and not the card. The button sits inside the card, which is switched off, so
// the card has to be activated before the button can be seen.
Button& buildBonusHelp(Node& parent)
{
    constexpr Vec2 CARD{604, 400};
    Node& card = kit::card(parent, kit::box(58, StageBand::GRID + 40, CARD.x, CARD.y), palette::SAND).node();
    kit::headline(card, {.anchors = kit::box(40, 30, 524, 64, CARD), .key = "game.bonus", .size = 50});
    kit::paragraph(card, {.anchors = kit::box(48, 104, 508, 150, CARD), .key = "game.bonus.explanation"});
    card.setActive(false);
    Button& ok = kit::textButton(
        card, {.anchors = kit::box(182, 276, 240, 88, CARD), .key = "ok", .color = palette::TEAL, .name = "bonusOk"});
    ok.node().add<MainButton>();
    return ok;
}

} // namespace bristlow
