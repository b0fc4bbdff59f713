/*
 * Turns an eye icon into a switch: each tap flips isPeeking_, swaps the icon and tells the
 * listeners of toggled. Activation shows the button and starts the blink, deactivation undoes
 * both, and neither emits the signal.
 */
#include "screens/widgets/peek_button.h"

#include "grid/contents/shape_animations.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr float EYE_OPEN_SECONDS = 0.9f;
constexpr float EYE_SHUT_SECONDS = 0.1f;
constexpr const char* SHOW_ICON = "visibility";
constexpr const char* HIDE_ICON = "visibility_off";

} // namespace

void PeekButton::activateShowHideButton()
{
    node().setActive(true);
    // Activating twice must not start a second blink on the same eye.
    if (!showHideSequence_)
        showHideSequence_ = getBlinkingAnimationSequence(eye->node(), EYE_OPEN_SECONDS, EYE_SHUT_SECONDS);
}

void PeekButton::deactivateShowHideButton()
{
    showHideSequence_.kill();
    // The blink may be stopped while the eye is off, so the eye is switched on again.
    eye->node().setActive(true);
    node().setActive(false);
}

void PeekButton::toggle()
{
    isPeeking_ = !isPeeking_;
    eye->setText(isPeeking_ ? HIDE_ICON : SHOW_ICON);
    toggled.emit(isPeeking_);
}

PeekButton& buildPeekButton(Node& parent)
{
    Button& button = kit::iconButton(
        parent, {.anchors = kit::box(620, 104, 76, 76), .icon = SHOW_ICON, .color = palette::INK, .name = "peek"});
    auto& peek = button.node().add<PeekButton>();
    peek.eye = button.face->findComponent<Label>(Search::INCLUDE_INACTIVE);
    button.clicked.connect(peek, [&peek] { peek.toggle(); });
    peek.deactivateShowHideButton();
    return peek;
}

} // namespace bristlow
