// One block that fills itself with more and more rows of box cells, to judge their spacing by eye.
#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "grid/block/grid_block.h"
#include "grid/contents/box_contents.h"
#include "kit/kit.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

// Starts from one fixed letter and varies the rest: an even chance of an underline, one of three
// alignments, and an even chance of a size of 55 percent in place of the default.
BoxCell randomCell()
{
    BoxCell cell("c");
    if (Util::getProbabilityBoolValue(50))
        cell.underlineStatus = UNDERLINE_STATUS::UNDERLINED;
    cell.alignmentStatus =
        Random::pick(std::array{ALIGNMENT_STATUS::RIGHT, ALIGNMENT_STATUS::CENTER, ALIGNMENT_STATUS::LEFT});
    if (Util::getProbabilityBoolValue(50))
        cell.sizePercentage = 55;
    return cell;
}

// Counts updates and refills its block as each threshold in FILL_FRAMES is passed. The handle must
// be set before the first fill, which follows it.
class TestNumberLetterBoxScript : public Component {
public:
    Handle<GridBlock> gridBlock;

private:
    /// After each of these frames the block gets one more row.
    static constexpr std::array FILL_FRAMES{10, 300, 600};
    static constexpr int TEXTS_PER_ROW = 2;

    void onUpdate() override
    {
        ++count_;
        // The size check must come first: once all three thresholds are used, rows_ is 3 and would
        // index past the array. The comparison is strict, so the rows come on updates 11, 301 and
        // 601.
        if (rows_ < FILL_FRAMES.size() && count_ > FILL_FRAMES[rows_])
            fill(++rows_);
    }

    // Builds the whole content anew, so the rows already on show get new random cells too. With
    // two cells a row, the three fills hold 2, 4 and 6 cells.
    void fill(std::size_t rows) const
    {
        std::vector<CellWord> words(rows, CellWord(TEXTS_PER_ROW));
        for (CellWord& word : words)
            std::generate(word.begin(), word.end(), randomCell);
        gridBlock->setGridNumberDetails(
            {.gridBlockContentInfo = std::make_shared<TextBasedNumberLetterBoxGridBlockContentInfo>(std::move(words)),
             .gridStyle = GridStyles::getGridStyleForId(GridStyleId::BLUE)});
    }

    int count_ = 0;
    std::size_t rows_ = 0;
};

void showBoxScript(Simulation&)
{
    Node& sheet = kit::backdrop(sceneRoot(), "BoxSheet").node();
    Node& block = buildGridBlock(sheet).setAnchors(kit::box(240, 520, 240, 240));
    sheet.add<TestNumberLetterBoxScript>().gridBlock = block.get<GridBlock>();
}

const SceneEntry BOX_SCRIPT{"number-letter-box", showBoxScript};

} // namespace
} // namespace bristlow
