/*
 * Builds one dialog as a card on a veil and sees that it is answered at most once. buildDialogBox
 * lays out title, message and buttons from the top down with a Column, then sets the card's height
 * from what was used. The buttons and the back key all end in closeWith, which removes the box,
 * signals and then runs the action.
 */
#include "services/dialogs/dialog_box.h"

#include "engine/input/main_button.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"
#include "screens/navigation/android_back_button.h"

#include <fmt/format.h>

#include <algorithm>

namespace bristlow {
namespace {

constexpr float CARD_WIDTH = 620;
constexpr float PADDING = 44;
constexpr float TITLE_HEIGHT = 64;
// A longer message gets no more room than this, which keeps the card's height within bounds.
constexpr float MAX_MESSAGE_HEIGHT = 560;
constexpr float BUTTON_HEIGHT = 88;
constexpr float GAP = 20;
constexpr float APPEAR_SECONDS = 0.18f;

/// Lays strips down a card from its top edge.
struct Column {
    float used = PADDING;

    // `left` and `right` are fractions of the card's width. An outer edge keeps the full PADDING
    // and an inner one half of GAP, so two halves meeting at 0.5 stand 10 + 10 = 20 apart.
    void place(Node& node, float height, float left = 0, float right = 1) const
    {
        // Strips hang from the top edge, so they stay put when the card gets its height later.
        // With 44 used and a height of 64, one runs from -44 down to -108.
        node.setAnchors({left, 1, right, 1});
        node.setOffsets({left > 0 ? GAP / 2 : PADDING, -used - height}, {right < 1 ? -GAP / 2 : -PADDING, -used});
    }

    void add(Node& node, float height, float gapBelow)
    {
        place(node, height);
        used += height + gapBelow;
    }
};

Node& addAnswer(DialogBox& box, const DialogContent::Answer& answer, bool first)
{
    const std::string text =
        answer.keyName.empty() ? answer.text : fmt::format("{} <size=70%>({})</size>", answer.text, answer.keyName);
    Button& button = kit::textButton(*box.card, {.text = text,
                                                 .color = first ? palette::RED : palette::SAND,
                                                 .textColor = first ? palette::WHITE : palette::INK,
                                                 .name = answer.name});
    // The action is copied into the handler, because the content is gone by the time the player
    // taps.
    button.clicked.connect(box, [&box, action = answer.action] {
        AudioManager::playButtonTap();
        box.closeWith(action);
    });
    if (first)
        button.node().add<MainButton>();
    return button.node();
}

} // namespace

void DialogBox::onCreate()
{
    AndroidBackButton::setModalHandler(node());
    card->setScale(0.9f);
    // Unscaled time lets the card grow even while the game's clock is stopped.
    tweenScale(*card, 1, APPEAR_SECONDS).ease(Ease::OutBack).unscaled();
}

void DialogBox::onUpdate()
{
    // Checked on each update, since a sibling added later would become the last child and cover
    // the box.
    if (node().parent()->children().back() != &node())
        node().moveToFront();
}

void DialogBox::closeWith(const Action& action)
{
    // A second tap or a back key after the first answer ends here, so no second action runs.
    if (node().isDestroyed())
        return;
    // The order matters: the destroyed node tells the queue that the place is free, the signal
    // brings up the next box, and a box that the action asks for lines up behind those already
    // waiting.
    node().destroy();
    closed.emit();
    if (action)
        action();
}

Node& buildDialogBox(Node& parent, const DialogContent& content)
{
    Node& root = kit::veil(parent, "Dialog").node();
    Node& card = kit::card(root, {0.5, 0.5, 0.5, 0.5}).node().setSizeDelta({CARD_WIDTH, 0});
    auto& box = root.add<DialogBox>();
    box.card = card;
    box.onBackKey = content.onBackKey;

    Column column;
    column.add(kit::headline(card, {.text = content.title, .size = 48}).node(), TITLE_HEIGHT, GAP);
    Label& message = kit::paragraph(card, {.text = content.message, .size = 32});
    // Placed twice: first at full height, so the text has its width and can be measured, then at
    // the height it needs. A measured 99.3 becomes 100 + 2 = 102.
    column.place(message.node(), MAX_MESSAGE_HEIGHT);
    column.add(message.node(), std::min(std::ceil(message.textSize().y) + 2, MAX_MESSAGE_HEIGHT), 2 * GAP);

    const auto& answers = content.answers;
    // Two answers share a row with the first on the right. Any other number is stacked in order.
    if (answers.size() == 2) {
        column.place(addAnswer(box, answers[1], false), BUTTON_HEIGHT, 0, 0.5);
        column.place(addAnswer(box, answers[0], true), BUTTON_HEIGHT, 0.5, 1);
        column.used += BUTTON_HEIGHT + GAP;
    } else {
        for (const auto& answer : answers)
            column.add(addAnswer(box, answer, &answer == &answers.front()), BUTTON_HEIGHT, GAP);
    }
    // The last gap has nothing below it and gives way to the bottom padding. With a message of 102
    // and one row of buttons: 128 + 142 + 108 = 378, and 378 - 20 + 44 = 402.
    card.setSizeDelta({CARD_WIDTH, column.used - GAP + PADDING});
    return root;
}

} // namespace bristlow
