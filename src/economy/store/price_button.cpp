#include "economy/store/price_button.h"

namespace bristlow {

PriceButton buildPriceButton(Node& parent, std::string name, const Anchors& anchors)
{
    Button& button = kit::button(parent, std::move(name), anchors);
    button.face->add<Panel>(palette::GOLD, Panel::ROUND).setShadow(4);
    kit::diamond(*button.face, {0.1, 0.2, 0.34, 0.8});
    return {button, kit::number(*button.face, {.anchors = {0.35, 0.08, 0.9, 0.92}, .size = 34, .bold = true})};
}

} // namespace bristlow
