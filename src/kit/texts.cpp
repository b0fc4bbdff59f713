/*
 * Makes the labels of the kit. The public functions differ in font and wrapping and share
 * `addText`, which adds the node and its label. A text with a key also gets a `KeyedText` on the
 * same node, which fills the label at once and again after each change of language.
 */
#include "foundation/localization/localization_manager.h"
#include "foundation/notifications/notification_center.h"
#include "kit/kit.h"

namespace bristlow::kit {
namespace {

// A label of size 30 may shrink to 15, and no further.
constexpr float SMALLEST_SHARE_OF_SIZE = 0.5;
constexpr float LARGEST_ICON = 400;

/// Keeps its node's label in the current language, unless other code has taken the label over.
class KeyedText : public Component {
public:
    KeyedText(Label& label, std::string key) : label_(label), key_(std::move(key)) { localize(); }

private:
    void onCreate() override
    {
        SynchronousNotificationCenter::registerForNotification(
            *this, LocalizationManager::LANGUAGE_CHANGED_NOTIFICATION, [this] {
                // The label is translated again only while it still holds what was last put there.
                // Once a caller has set a text of its own, a change of language leaves it alone.
                if (label_->text() == shown_)
                    localize();
            });
    }

    void localize()
    {
        LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(label_, key_);
        // Read back from the label, not from the key, so that the comparison above is with what
        // the label really held.
        shown_ = label_->text();
    }

    Handle<Label> label_;
    std::string key_;
    std::string shown_;
};

Label& addText(Node& parent, const Text& text, const char* font, bool wrap)
{
    const TextStyle style{.font = font,
                          .size = text.size,
                          .minSize = text.size * SMALLEST_SHARE_OF_SIZE,
                          .align = text.align,
                          .bold = text.bold,
                          .wrap = wrap};
    Node& node = parent.addChild(text.key.empty() ? "Text" : text.key, text.anchors);
    auto& label = node.add<Label>(text.text, style, text.color);
    // A key wins over a ready text: the label starts with `text.text`, and `KeyedText` then
    // replaces it.
    if (!text.key.empty())
        node.add<KeyedText>(label, text.key);
    return label;
}

} // namespace

Label& label(Node& parent, const Text& text)
{
    return addText(parent, text, fonts::WORDS_MEDIUM, false);
}

Label& paragraph(Node& parent, const Text& text)
{
    return addText(parent, text, fonts::WORDS, true);
}

Label& headline(Node& parent, const Text& text)
{
    return addText(parent, text, fonts::HEADLINE, false);
}

Label& number(Node& parent, const Text& text)
{
    return addText(parent, text, fonts::NUMBERS, false);
}

std::string withThousands(long long value)
{
    std::string text = std::to_string(value);
    const int firstDigit = value < 0;
    // Works from the right, so an insertion never moves a place still to come: 1234567 becomes
    // 1234,567 and then 1,234,567. For -123 the first place is 1, which is not beyond
    // `firstDigit`, so no comma follows the minus sign.
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(static_cast<std::size_t>(place), 1, ',');
    return text;
}

Label& icon(Node& parent, const Anchors& anchors, const std::string& name, Color color)
{
    // Starts very large and may shrink to nothing, so the anchors alone decide the icon's size.
    const TextStyle style{.font = fonts::ICONS, .size = LARGEST_ICON, .minSize = 0, .wrap = false};
    return parent.addChild("Icon", anchors).add<Label>(name, style, color);
}

} // namespace bristlow::kit
