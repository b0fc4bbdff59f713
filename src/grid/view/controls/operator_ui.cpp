#include "grid/view/controls/operator_ui.h"

#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr float MUTED_SYMBOL_ALPHA = 0.5f;
constexpr Vec2 SYMBOL_BOX{96, 96};
// A sign is much smaller than a letter of the same size.
constexpr float SIGN_SIZE = 70;
constexpr float LETTER_SIZE = 42;
/// Stretches a hyphen into a minus sign as wide as the plus.
constexpr float HYPHEN_STRETCH = 1.9f;

} // namespace

void OperatorUI::showSymbol(std::string_view symbol) const
{
    if (!operatorTextContainer)
        return;
    operatorTextContainer->setText(std::string(symbol));
    operatorTextContainer->setFixedSize(symbol == "X" ? LETTER_SIZE : SIGN_SIZE);
    operatorTextContainer->node().setScale(symbolScale());
}

Vec2 OperatorUI::symbolScale() const
{
    return {operatorTextContainer && operatorTextContainer->text() == "-" ? HYPHEN_STRETCH : 1, 1};
}

void OperatorUI::setOperatorSwipeButtons(SwipeButtons buttons)
{
    operatorSwipeButtons_ = std::move(buttons);
    applyState(isActive_);
}

void OperatorUI::forEachSwipeButton(const std::function<void(GridSwipeButton&)>& action) const
{
    for (const Handle<GridSwipeButton>& button : operatorSwipeButtons_)
        if (button)
            action(*button);
}

void OperatorUI::reopenSwipeButtons() const
{
    if (isActive_)
        forEachSwipeButton([](GridSwipeButton& button) { button.setIsActive(true); });
}

void OperatorUI::setIsActive(bool active)
{
    if (active != isActive_)
        applyState(active);
}

void OperatorUI::showMuted()
{
    if (!isActive_)
        return;
    setLook(false, MUTED_SYMBOL_ALPHA);
    forEachSwipeButton(&GridSwipeButton::muteGraphic);
}

void OperatorUI::showUnmuted()
{
    if (!isActive_)
        return;
    setLook(true, 1);
    forEachSwipeButton(&GridSwipeButton::unmuteGraphic);
}

void OperatorUI::applyState(bool active)
{
    isActive_ = active;
    setLook(active, active ? 1 : 0);
    forEachSwipeButton([active](GridSwipeButton& button) { button.setIsActive(active); });
}

void OperatorUI::setLook(bool bright, float symbolAlpha)
{
    // A part drawn see-through stays see-through.
    for (const Handle<Graphic>& graphic : uiGraphics)
        if (graphic && graphic->alpha() > 0)
            graphic->setAlpha(bright ? 1 : mutedGraphicsAlpha / 255);
    if (operatorTextContainer)
        operatorTextContainer->setAlpha(symbolAlpha);
}

OperatorUI& addOperatorPanel(Node& band)
{
    auto& panel = band.add<OperatorUI>();
    panel.uiGraphics = {kit::pill(band, {}, palette::MINT)};
    // A box of its own, so that the symbol keeps its size while the band opens and closes.
    Label& symbol = kit::number(band, {.anchors = {0.5f, 0.5f, 0.5f, 0.5f}, .bold = true});
    symbol.node().setSizeDelta(SYMBOL_BOX);
    panel.operatorTextContainer = symbol;
    return panel;
}

} // namespace bristlow
