#include "grid/contents/numeric_text_content_grid_block.h"

#include "grid/contents/block_label.h"

namespace bristlow {

void NumericTextContentGridBlock::setText(std::string text, Color textColor)
{
    textGUI->setText(std::move(text));
    textGUI->setColor(textColor);
}

Node& buildNumericTextContent(Node& parent)
{
    // These anchors hold in colour-blind mode, where the block has less room to give.
    Node& node = parent.addChild("Text Content", {0.1, 0.15, 0.9, 0.85});
    // Digits have no descenders, so a centred line of them would sit high.
    Node& line = node.addChild("Text", Anchors{}.shifted({0, -0.04f}));
    node.add<NumericTextContentGridBlock>().textGUI = addBlockLabel(line, {}, WHITE_COLOR);
    return node;
}

} // namespace bristlow
