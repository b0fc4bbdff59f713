// The label of a block that shows a number or a single word.
#pragma once

#include "engine/text/label.h"

namespace bristlow {

class NumericTextContentGridBlock : public Component {
public:
    Handle<Label> textGUI;

    void setText(std::string text, Color textColor);
};

Node& buildNumericTextContent(Node& parent);

} // namespace bristlow
