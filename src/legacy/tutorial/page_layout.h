// What the older tutorial's pages are made of.
#pragma once

#include "grid/view/grid_area.h"
#include "kit/kit.h"
#include "legacy/rules/number_lines.h"

namespace bristlow::legacy {

// A page fills the canvas, but the frame's bars lie above and below these.
inline constexpr float PAGE_TOP = 112;
inline constexpr float PAGE_BOTTOM = 1156;

/// It has no graphic of its own, so a script on it runs while the page's graphics are off.
Node& addPage(Node& parent, const std::string& title);
/// A paragraph across the page.
Label& addPageText(Node& page, float top, float height, const std::string& text = {});

/// In the rule display's manner: bold small capitals, in its two colours.
std::string pageText(std::string_view text);
std::string highlighted(std::string_view text);

/// The numbers that every example of this size uses, all in the default style. The side is 3 or 4.
GridNumberMatrix exampleNumbers(int side);
GridArea addExampleGrid(Node& page, const Anchors& anchors, const GridNumberMatrix& numbers);
/// A plate behind the blocks of a line, with its pivot where the swipe starts.
Node& addLineHighlight(const GridArea& area, const Swipe& line);
/// What the example rule makes of these cells when they are swiped this way.
GridNumber exampleResult(const GridNumbers& cells, SwipeDirection direction);
/// The largest square block that fits.
void addNumberBlock(Node& parent, const Anchors& anchors, const GridNumber& number);

} // namespace bristlow::legacy
