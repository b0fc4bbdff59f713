// A button that opens a list of options and shows the chosen one.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace bristlow {

class DropDown : public Button {
public:
    Handle<Label> caption;
    /// Builds one row of the open list inside the given node.
    std::function<Button&(Node& row, const std::string& text, bool chosen)> buildOption;
    /// Emitted when the player picks another option.
    Signal<int> changed;
    /// Emitted with the open list, which closes as a tap beside its options does when its button is pressed.
    Signal<Node&> opened;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    int selected() const { return selected_; }
    /// Selects without telling anyone.
    void show(int index);
    bool isOpen() const { return list_ && !list_->isDestroyed(); }

private:
    void onClick() override;
    void onDisable() override;
    void choose(int index);
    void close();

    std::vector<std::string> options_;
    int selected_ = 0;
    Handle<Node> list_;
};

} // namespace bristlow
