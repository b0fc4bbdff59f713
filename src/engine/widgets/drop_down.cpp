#include "engine/widgets/drop_down.h"

#include "engine/scene/layout.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr float OPTION_GAP = 4;

} // namespace

void DropDown::setOptions(std::vector<std::string> options)
{
    options_ = std::move(options);
    show(selected_);
}

void DropDown::show(int index)
{
    selected_ = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    if (caption)
        caption->setText(options_.empty() ? "" : options_[selected_]);
}

// The list goes on top of the whole scene, over a sheet that closes it when tapped.
void DropDown::onClick()
{
    list_ = sceneRoot().addChild("Drop-down list");
    // A tap beside the options closes the list; the focus goes to the options themselves.
    Button& beside = list_->add<Button>();
    beside.focusable = false;
    beside.clicked.connect(*this, [this] { close(); });

    const Rect box = node().screenRect();
    const float height = (box.height() + OPTION_GAP) * static_cast<float>(options_.size());
    const float bottom = box.min.y >= height ? box.min.y - height : box.max.y + OPTION_GAP;
    Node& rows = list_->addChild("Options", {0, 0, 0, 0});
    rows.setOffsets({box.min.x, bottom}, {box.max.x, bottom + height - OPTION_GAP});
    rows.add<VerticalLayout>(StackOptions{.spacing = OPTION_GAP});
    for (int index = 0; index < static_cast<int>(options_.size()); ++index)
        buildOption(rows, options_[index], index == selected_).clicked.connect(*this, [this, index] { choose(index); });
    opened.emit(*list_);
}

void DropDown::onDisable()
{
    Button::onDisable();
    close();
}

void DropDown::choose(int index)
{
    close();
    if (index == selected_)
        return;
    show(index);
    changed.emit(index);
}

void DropDown::close()
{
    if (list_)
        list_->destroy();
}

} // namespace bristlow
