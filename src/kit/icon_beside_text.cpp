#include "kit/icon_beside_text.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"

#include <algorithm>

namespace bristlow::kit {
namespace {

// Shares of the icon's size.
constexpr float PADDING = 0.4f;
constexpr float GAP = 0.25f;

/// The text centres itself in the room that the icon leaves, and the icon closes up to it.
class TextFollower : public Component {
public:
    explicit TextFollower(Label& text) : text_(text) {}

private:
    void onUpdate() override
    {
        const float slack = std::max(0.f, text_->node().size().x - text_->textSize().x);
        node().setPosition({slack / 2, 0});
    }

    Handle<Label> text_;
};

} // namespace

void placeIconBesideText(Node& icon, float iconSize, Label& text)
{
    const float padding = PADDING * iconSize;
    icon.setAnchors({0, 0.5, 0, 0.5}).setOffsets({padding, -iconSize / 2}, {padding + iconSize, iconSize / 2});
    text.node().setAnchors({0, 0.08, 1, 0.92}).setOffsets({padding + (1 + GAP) * iconSize, 0}, {-padding, 0});
    icon.add<TextFollower>(text);
}

} // namespace bristlow::kit
