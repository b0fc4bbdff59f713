/*
 * Supplies the confetti for the falling-pieces base: how fast and how densely it falls, how large
 * a piece is, and how each one is coloured, tilted and fluttered on its way down. Starting and
 * stopping switch the base's fall on and off, and a delayed clear removes the pieces after a
 * gentle stop.
 */
#include "character/effects/confetti_celebration.h"

#include "character/effects/distinct_colors.h"
#include "engine/scene/templates.h"
#include "engine/tween/node_tweens.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/util/util.h"
#include "grid/model/grid_style.h"
#include "grid/primitives/ui_rounded_rect.h"

namespace bristlow {
namespace {

constexpr FallingPieces::Pace CONFETTI_PACE{.maxCountInPool = 200,
                                            .maxNumLanes = 30,
                                            .minTimeToFallDownCompletely = 0.7f,
                                            .maxTimeToFallDownCompletely = 1,
                                            .minTimeToStartNextBlock = 0.02f,
                                            .maxTimeToStartNextBlock = 0.04f};
constexpr float HEIGHT_OVER_WIDTH = 4.f / 3;
constexpr int MOST_TILT = 15;
constexpr float COLOR_CHANGE_SHARE = 1 / 1.5f;
constexpr int FLUTTER_PERCENTAGE = 65;
constexpr int FEWEST_FLIPS = 2;
constexpr int MOST_FLIPS = 5;
constexpr int CORNER_SEGMENTS = 3;

// Spreads two to five mirror flips evenly over the fall, none at its very start or end: two flips
// in 0.9 seconds come at 0.3 and 0.6. The piece must outlive the sequence, which holds a reference
// to it.
void addFlutter(Node& piece, const Sequence& fall)
{
    const int flips = Random::range(FEWEST_FLIPS, MOST_FLIPS + 1);
    for (int flip = 1; flip <= flips; ++flip)
        fall.insertCallback(fall.duration() * flip / (flips + 1), [&piece] { piece.setScale({-piece.scale().x, 1}); });
}

} // namespace

ConfettiCelebration::ConfettiCelebration() : FallingPieces(CONFETTI_PACE, false) {}

void ConfettiCelebration::startConfettiShower()
{
    // A clear still waiting from an earlier stop would otherwise sweep away the new shower.
    pendingClear_.cancel();
    setFalling(true);
}

void ConfettiCelebration::stopConfettiShower()
{
    setFalling(false);
    pendingClear_.cancel();
    // The longest fall is 1 second, so even a piece dropped just before the stop has landed by
    // then.
    pendingClear_ = afterSeconds(*this, pace.maxTimeToFallDownCompletely, [this] { clearConfettiItems(); });
}

void ConfettiCelebration::stopConfettiShowerImmediate()
{
    setFalling(false);
    resetWait();
    clearConfettiItems();
}

std::vector<Color> ConfettiCelebration::getColors(int count)
{
    std::vector<Color> candidates;
    for (const GridStyle& style : GridStyles::allGridStyles())
        candidates.push_back(style.backgroundColor);
    // White also ensures that there is at least one candidate. The result can be shorter than
    // count if the colours run out.
    candidates.push_back(WHITE_COLOR);
    return drawDistinctColors(std::move(candidates), count);
}

Node& ConfettiCelebration::instantiatePiece()
{
    return instantiate(PrefabPaths::CONFETTI_BLOCK_PREFAB_PATH, node());
}

float ConfettiCelebration::normalizedHeight() const
{
    const Vec2 area = node().size();
    // A piece is as wide as one lane and a third higher than wide. In an area of 720 by 1280 that
    // is 24 by 32, or 0.025 of the height. An area without height gives 0 instead of a division by
    // zero.
    return area.y > 0 ? area.x / pace.maxNumLanes * HEIGHT_OVER_WIDTH / area.y : 0;
}

void ConfettiCelebration::decorate(Node& piece, const Sequence& fall)
{
    piece.setRotation(Random::range(-MOST_TILT, MOST_TILT + 1));
    const std::vector<Color> colors = getColors(2);
    auto& paper = *piece.get<UIRoundedRect>();
    paper.setColor(colors.front());
    // The change of colour takes two thirds of the fall, so joining it does not lengthen the
    // sequence whose duration addFlutter() divides up.
    if (!usePerformanceImprovement)
        fall.join(tweenColor(paper, colors.back(), fall.duration() * COLOR_CHANGE_SHARE).ease(Ease::Linear));
    if (Util::getProbabilityBoolValue(FLUTTER_PERCENTAGE))
        addFlutter(piece, fall);
}

ConfettiCelebration& buildConfetti(Node& parent, const Anchors& anchors)
{
    return parent.addChild("Confetti", anchors).setClip(Clip::RECTANGLE).add<ConfettiCelebration>();
}

Node& buildConfettiBlock(Node& parent)
{
    Node& piece = parent.addChild("Confetti Block");
    // decorate() fetches this component to colour the piece, so every piece needs one.
    piece.add<UIRoundedRect>().capCornerSegments(CORNER_SEGMENTS);
    return piece;
}

} // namespace bristlow
