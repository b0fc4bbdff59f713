/*
 * Lays the line out twice, end to end, on a track that slides left. Starting clears the last run,
 * builds both copies, then chains an entry slide to an endless loop. The gap added to the text
 * keeps one copy's tail off the next one's head.
 */
#include "stats/news/scrolling_text.h"

#include "engine/tween/node_tweens.h"

namespace bristlow {
namespace {

constexpr float TAB_WIDTH = 36;
constexpr std::string_view GAP_AFTER_TEXT = "\t\t\t\t\t";

} // namespace

void ScrollingText::startScrollingTextAnimationWithText(std::string_view text, float durationOfScreenWidthScroll)
{
    stopScrollingTextAnimation();
    const std::string line = std::string(text).append(GAP_AFTER_TEXT);
    const float length = addCopy(line, 0);
    addCopy(line, length);

    Node& track = *firstTextContainerRectTransform;
    const float window = parentContainerTransform->size().x;
    // Keeps the speed of the entry slide: a line of 2400 in a window of 800, at 8 seconds a width,
    // takes 24 seconds a lap.
    const float secondsPerLap = length / window * durationOfScreenWidthScroll;
    // A lap moves the track by exactly one length, which puts the second copy where the first
    // began, so starting over does not show.
    const auto loop = [this, &track, end = Vec2{-window - length, 0}, secondsPerLap] {
        scroll_ = tweenPosition(track, end, secondsPerLap).loops(FOREVER);
    };
    scroll_ = tweenPosition(track, {-window, 0}, durationOfScreenWidthScroll).onComplete(loop);
}

void ScrollingText::stopScrollingTextAnimation()
{
    scroll_.kill();
    firstTextContainerRectTransform->setPosition({}).destroyChildren();
}

// A label for each item, since the whole line would be wider than a texture can be.
float ScrollingText::addCopy(std::string_view text, float left) const
{
    while (!text.empty()) {
        const std::size_t gap = std::min(text.find("\t\t"), text.size());
        // A single tab stays inside its label, while five in a row leave 5 * 36 = 180 of space.
        const std::size_t next = std::min(text.find_first_not_of('\t', gap), text.size());
        Node& item = firstTextContainerRectTransform->addChild("Item");
        const float width =
            std::ceil(item.add<Label>(std::string(text.substr(0, gap)), style, color).preferredSize().x);
        item.setOffsets({left, 0}, {left + width, 0});
        left += width + TAB_WIDTH * static_cast<float>(next - gap);
        text.remove_prefix(next);
    }
    return left;
}

} // namespace bristlow
