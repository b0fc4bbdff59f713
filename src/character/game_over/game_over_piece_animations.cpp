/*
 * Hides three pieces of the panel in onCreate, folded, shrunk or with their anchors shifted, and
 * hands back from runAppearAnimation a sequence that undoes this. The anchors return by an equal
 * and opposite move, so onCreate has to come first, and a second run without a fresh shift would
 * carry them past their place. The caller joins the returned sequences into its own timeline.
 */
#include "character/game_over/game_over_piece_animations.h"

#include "character/anchor_shifts.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"

namespace bristlow {
namespace {

constexpr Vec2 FOLDED{1, 0};
constexpr float PAUSE_BEFORE_ROWS = 0.2f;
constexpr float ROW_SECONDS = 0.2f;
constexpr float REPLAY_GROW_SECONDS = 0.2f;
constexpr float REPLAY_SPIN_SECONDS = 0.4f;
// Three whole turns, so the button stops upright.
constexpr float REPLAY_SPIN_DEGREES = -1080;
constexpr float BORDER_SECONDS = 0.4f;
constexpr float LAST_ICON_SECONDS = 1;
constexpr float RISE_SECONDS = 0.5f;
constexpr float TYPING_SECONDS = 0.3f;

} // namespace

void GameOverCentralContainerAnimation::onCreate()
{
    centralContainerRectTransform->setScale(FOLDED);
    for (const auto& row : detailContainers)
        row->setScale(FOLDED);
    replayButtonContainer->setScale(0);
}

Sequence GameOverCentralContainerAnimation::runAppearAnimation(float panelUpDuration, Ease ease)
{
    const Sequence entry = makeSequence(*this)
                               .append(tweenScale(*centralContainerRectTransform, 1, panelUpDuration).ease(ease))
                               .appendInterval(PAUSE_BEFORE_ROWS);
    float swishTime = 0;
    for (const auto& row : detailContainers) {
        // Read before the append, so this is the middle of the coming row. With a panelUpDuration
        // of 0.7 the first row starts at 0.9 and swishes at 1.0, the third swishes at 1.4. The
        // last value is kept as the start of the replay button.
        swishTime = entry.duration() + ROW_SECONDS / 2;
        entry.append(tweenScale(*row, 1, ROW_SECONDS))
            .insertCallback(swishTime, AudioManager::playGameOverScreenSwishSound);
    }
    Node& replay = *replayButtonContainer;
    return entry.insert(swishTime, tweenScale(replay, 1, REPLAY_GROW_SECONDS))
        .join(tweenRotation(replay, REPLAY_SPIN_DEGREES, REPLAY_SPIN_SECONDS, Turn::FULL_TURNS).ease(Ease::OutBounce));
}

void IconContainerAnimation::onCreate()
{
    background->setActive(false);
    for (const auto& icon : icons)
        icon->setScale(0);
    shiftAnchors(*topBorder, {-moveAddFactor, 0});
    shiftAnchors(*bottomBorder, {moveAddFactor, 0});
}

Sequence IconContainerAnimation::runAppearAnimation()
{
    const Sequence entry = makeSequence(*this)
                               .append(tweenAnchorsBy(*topBorder, {moveAddFactor, 0}, BORDER_SECONDS))
                               .join(tweenAnchorsBy(*bottomBorder, {-moveAddFactor, 0}, BORDER_SECONDS))
                               .appendCallback([this] { activateBackground(); });
    for (std::size_t index = 0; index < icons.size(); ++index) {
        // Icons start together and finish in turn: of seven, the first takes a seventh of a second
        // and the last a full one. The + 1 keeps the first from having no duration.
        const float seconds = LAST_ICON_SECONDS * (index + 1) / icons.size();
        entry.insert(0, tweenScale(*icons[index], 1, seconds).ease(Ease::OutBack));
    }
    return entry;
}

void MoustacheLengthTextAnimation::onCreate()
{
    shiftAnchors(contentContainer->setScale(0), {0, -moveDownFactor});
}

Sequence MoustacheLengthTextAnimation::runAppearAnimation()
{
    // The text is copied when this is called, so it must be set by then; the copy is what gets
    // typed.
    const std::string text = lengthText->text();
    lengthText->setText({});
    return makeSequence(*this)
        .append(tweenAnchorsBy(*contentContainer, {0, moveDownFactor}, RISE_SECONDS).ease(Ease::OutBounce))
        .join(tweenScale(*contentContainer, 1, RISE_SECONDS).ease(Ease::OutBounce))
        .append(tweenText(*lengthText, text, TYPING_SECONDS));
}

} // namespace bristlow
