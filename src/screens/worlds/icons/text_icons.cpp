/*
 * Animates the icons made of keys, letters and digits, each as one endless sequence whose
 * callbacks change the texts between the tweens. Number keys, letters and zooming digits get their
 * new text while folded flat, outside the view or just before they restart from scale 0. What
 * moves on from loop to loop is kept in counter_, index_ and the two label handles that trade
 * places.
 */
#include "screens/worlds/icons/text_icons.h"

#include "engine/core/random.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"

#include <array>

namespace bristlow {
namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr int DIGIT_COUNT = 10;
constexpr int LETTER_COUNT = 26;
constexpr std::array<Vec2, 4> ENTRY_SIDES{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

} // namespace

void BasicWorldIcon::runIconAnimation(float duration)
{
    const Sequence loop = makeSequence(*this).loops(FOREVER);
    for (const Handle<Node>& key : operatorButtons)
        loop.append(tweenScale(*key, PRESSED_SCALE, duration))
            .appendCallback([this] { appendCalcText(); })
            .append(tweenScale(*key, 1, duration));
    // The number keys get new digits while folded to no height, so the change itself isn't seen.
    loop.append(foldNumberButtons(0, duration))
        .appendCallback([this] {
            setNumbersOnNumberButtons();
            clearCalcText();
        })
        .append(foldNumberButtons(1, duration));
}

Sequence BasicWorldIcon::foldNumberButtons(float height, float duration) const
{
    const Sequence fold = makeSequence(*this);
    for (const Handle<Label>& digit : numberButtontextGUIs)
        fold.join(tweenScaleY(*digit->node().parent(), height, duration));
    return fold;
}

void BasicWorldIcon::setNumbersOnNumberButtons() const
{
    // A shuffled set of ten gives no digit twice; at() throws if there are more than ten keys.
    std::string digits = "0123456789";
    Random::shuffle(digits);
    for (std::size_t key = 0; key < numberButtontextGUIs.size(); ++key)
        numberButtontextGUIs[key]->setText({digits.at(key)});
}

void BasicWorldIcon::clearCalcText() const
{
    calcDisplayTextGUI->setText({});
}

void BasicWorldIcon::appendCalcText() const
{
    std::string text = calcDisplayTextGUI->text();
    for (int count = Random::range(1, 3); count > 0; --count)
        text += std::to_string(Random::range(1, DIGIT_COUNT));
    calcDisplayTextGUI->setText(text);
}

void AlphabetWorldIcon::runIconAnimation(float duration)
{
    // The push is a sequence of its own, so the interval here makes the loop wait for it before
    // the labels are swapped.
    makeSequence(*this)
        .loops(FOREVER)
        .appendCallback([this, duration] { runCurrentAnimationSequence(duration); })
        .appendInterval(duration)
        .appendCallback([this] { swapHiddenVisibleTextGUI(); });
}

void AlphabetWorldIcon::runCurrentAnimationSequence(float duration)
{
    constexpr Anchors ON_VIEW;
    // Sides repeat after 4 letters and letters after 26: at a counter of 26 the letter is A again,
    // but it enters from (0, -1) instead of (0, 1).
    const Vec2 side = ENTRY_SIDES[counter_ % ENTRY_SIDES.size()];
    currentHiddenTextGUI->setText({static_cast<char>('A' + counter_ % LETTER_COUNT)});
    currentHiddenTextGUI->node().setAnchors(ON_VIEW.shifted(side));
    ++counter_;
    push_ = makeSequence(*this)
                .join(tweenAnchors(currentVisibleTextGUI->node(), ON_VIEW.shifted(-side), duration))
                .join(tweenAnchors(currentHiddenTextGUI->node(), ON_VIEW, duration));
}

void AlphabetWorldIcon::swapHiddenVisibleTextGUI()
{
    // The push may still lack its last bit of movement; completing it puts both labels in place
    // before they trade roles.
    push_.complete();
    std::swap(currentVisibleTextGUI, currentHiddenTextGUI);
}

void Numbers_I_WorldIcon::runIconAnimation(float duration)
{
    // The two labels start half a duration apart and each zoom takes a full one, so one digit
    // fades while the next grows.
    makeSequence(*this)
        .loops(FOREVER)
        .appendCallback([this, duration] { zoomNextDigit(*primaryTextGUI, duration); })
        .appendInterval(duration / 2)
        .appendCallback([this, duration] { zoomNextDigit(*secondaryTextGUI, duration); })
        .appendInterval(duration / 2);
}

void Numbers_I_WorldIcon::zoomNextDigit(Label& text, float duration)
{
    // What is left of this label's last zoom would work against the values set below.
    killTweensOf(text);
    text.setText(std::to_string(index_));
    index_ = (index_ + 1) % DIGIT_COUNT;
    text.setAlpha(1);
    text.node().setScale(0).moveToBack();
    makeSequence(text)
        .join(tweenScale(text.node(), 1, duration))
        .join(tweenAlpha(text, 0, duration / 2).delay(duration / 2));
}

} // namespace bristlow
