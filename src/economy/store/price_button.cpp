/*
 * Builds a gold button with a diamond beside its price, and leaves the price's text and the click
 * to the caller.
 */
#include "economy/store/price_button.h"

#include "kit/icon_beside_text.h"

namespace bristlow {

PriceButton buildPriceButton(Node& parent, std::string name, const Anchors& anchors)
{
    Button& button = kit::button(parent, std::move(name), anchors);
    button.face->add<Panel>(palette::GOLD, Panel::ROUND).setShadow(4);
    // Created before the diamond, which is placed beside it.
    Label& price = kit::number(*button.face, {.size = 34, .bold = true});
    kit::placeIconBesideText(kit::diamond(*button.face, {}).node(), 40, price);
    return {button, price};
}

} // namespace bristlow
