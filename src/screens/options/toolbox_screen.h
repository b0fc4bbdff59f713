// The options screen: the switches, the language, and a way to every other menu.
#pragma once

#include "engine/scene/node.h"
#include "foundation/localization/base_screen_localizer.h"

namespace bristlow {

class ToolboxScreen : public BaseScreenLocalizer {
public:
    /// Hidden in every language but English, the only one that the about screen is written in.
    Handle<Node> aboutEntryObject;

private:
    void setupLocalizedText() override;
};

/// Ends a button where its label ends, once the label has a text.
class ToolboxButtonSizer : public Component {
public:
    Handle<Node> labelContainerRect;
    Handle<Label> labelText;
    Handle<Node> buttonRect;

private:
    void onUpdate() override { setEnabled(!resizeButtonAnchors()); }
    bool resizeButtonAnchors() const;
};

/// Its switches and entries are named after the keys of their labels.
Node& buildToolboxScreen(Node& parent);

/// This screen, the about screen and the explanation pop-up.
void registerOptionsTemplates();

} // namespace bristlow
