// Fills a screen's fixed labels when it starts, and again whenever the language changes.
#pragma once

#include "engine/scene/component.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bristlow {

class Label;

class BaseScreenLocalizer : public Component {
protected:
    using Labels = std::vector<Handle<Label>>;

    /// A label, or several, and the key of their text.
    struct Row {
        Row(const Handle<Label>& label, std::string_view textKey) : labels{label}, key(textKey) {}
        Row(Labels several, std::string_view textKey) : labels(std::move(several)), key(textKey) {}

        Labels labels;
        std::string_view key;
    };

    /// Usually one call: `fill({{titleTextGUI, "optionsTitle"}, {onButtonsTextGUI, "on"}});`
    virtual void setupLocalizedText() = 0;
    /// Skips the labels that the template left empty.
    static void fill(std::initializer_list<Row> rows);

    void onCreate() override;
    void onStart() override { setupLocalizedText(); }
};

/// Keeps one label showing one key's text.
class SingleTextGUILocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> textGUI;
    std::string localizationKey;
    std::vector<std::string> replacements;

private:
    void setupLocalizedText() override;
};

} // namespace bristlow
