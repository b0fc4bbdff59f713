/*
 * Holds what is known of the current grid, its rule, its blocks and its panels, and carries
 * changes between them. The rule's three operators decide which panels are on and what they show.
 * The block animations run over blocks(), which skips empty handles, and button lookups and alpha
 * changes go through the panels.
 */
#include "grid/view/grid_info.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "rules/core/operator_combination.h"

namespace bristlow {
namespace {

constexpr float POP_VOLUME = 0.2f;
/// How far through its growth a block pops.
constexpr float POP_MOMENT = 0.8f;

// A side without an operator is switched off and keeps its old text. An operator that offers no
// symbol leaves the panel on with an empty label.
void showOperator(const Handle<OperatorUI>& panel, const IOperator* chain)
{
    if (!panel)
        return;
    panel->setIsActive(chain != nullptr);
    if (chain) {
        const auto* symbol = dynamic_cast<const IUISymbolOperator*>(chain);
        panel->showSymbol(symbol ? symbol->getOperatorUISymbol() : "");
    }
}

} // namespace

// A rule must be set before this is called; callers that cannot be sure of one have to expect the
// exception.
const GridBlockMatrix& GridInfo::currentGridNumbers() const
{
    if (!operatorCombination)
        throw std::logic_error("The grid has no rule");
    return operatorCombination->grid();
}

std::vector<GridBlock*> GridInfo::blocks() const
{
    std::vector<GridBlock*> present;
    if (currentGridBlocks)
        for (const Handle<GridBlock>& block : *currentGridBlocks)
            if (block)
                present.push_back(block.get());
    return present;
}

void GridInfo::setOperatorUIContainerProperties()
{
    if (!operatorCombination || !operatorUIContainers)
        return;
    showOperator(operatorUIContainers->leftOperatorUI, operatorCombination->leftOperator.get());
    showOperator(operatorUIContainers->rightOperatorUI, operatorCombination->rightOperator.get());
    showOperator(operatorUIContainers->topOperatorUI, operatorCombination->topOperator.get());
}

Sequence GridInfo::runGridBlocksAppearAnimation(float totalAppearDuration, bool playSound)
{
    const Sequence sequence = makeSequence(*this);
    const std::vector<GridBlock*> all = blocks();
    for (std::size_t i = 0; i < all.size(); ++i) {
        GridBlock* block = all[i];
        // All blocks start together and finish in turn: with 4 blocks and 1 second they take 0.25,
        // 0.5, 0.75 and 1. With no blocks the loop never runs, so nothing is divided by zero.
        const float seconds = totalAppearDuration / all.size() * (i + 1);
        // The scale drops to 0 here, while the sequence is still being built, so no block shows at
        // full size before it grows.
        const Tween grow = tweenScale(block->node().setScale(0), 1, seconds).ease(Ease::OutBack);
        sequence.insert(0, grow.onComplete([block] { block->onAppearOnStage(); }));
        // The pop comes before the growth ends: a block that takes 0.5 seconds pops at 0.4.
        if (playSound)
            sequence.insertCallback(seconds * POP_MOMENT, [] { AudioManager::playPopSound(POP_VOLUME); });
    }
    return sequence;
}

Sequence GridInfo::runGridBlocksDisappearAnimation(float duration)
{
    // Without a block matrix the result is a default Sequence, not one made for this component.
    if (!currentGridBlocks)
        return {};

    const Sequence sequence = makeSequence(*this);
    const std::vector<GridBlock*> all = blocks();
    for (std::size_t i = 0; i < all.size(); ++i)
        sequence.insert(0, tweenScale(all[i]->node(), 0, duration / all.size() * (i + 1)).ease(Ease::OutBack));
    return sequence;
}

GridSwipeButton* GridInfo::getGridSwipeButton(std::optional<int> rowNum, std::optional<int> colNum,
                                              SwipeDirection swipeDirection) const
{
    // An unset or negative row means the line is a column, and a valid row wins if both are given.
    // The direction must agree: row 2 with UP_TO_DOWN gives null.
    const bool isRow = rowNum.value_or(-1) >= 0;
    if (!operatorUIContainers || isRow != isAlongRow(swipeDirection))
        return nullptr;
    return operatorUIContainers->swipeButton(swipeDirection, isRow ? rowNum : colNum);
}

// Changes opacity only. The buttons keep their active state, and their next change of state sets
// the alpha anew.
void GridInfo::setSwipeButtonsAlpha(float alpha)
{
    if (operatorUIContainers)
        for (const OperatorUI* panel : operatorUIContainers->panels())
            panel->forEachSwipeButton([alpha](GridSwipeButton& button) { button.changeGraphicsAlpha(alpha); });
}

} // namespace bristlow
