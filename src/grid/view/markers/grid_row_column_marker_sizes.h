// Where the pieces of a marker go for one sizing of the grid area, in fractions of the whole arrangement.
#pragma once

namespace bristlow {

class GridUISizing;

/// A node's minimum and maximum anchor on one axis. It may be reversed.
struct AnchorSpan {
    float first = 0;
    float second = 1;
};

/// The places along the line, for a marker that enters from one side.
struct MarkerPath {
    AnchorSpan pointerTriangle;
    AnchorSpan boundaryRect;
    AnchorSpan iconStart;
    AnchorSpan iconIntermediate;
    AnchorSpan iconEnd;
};

struct GridRowColumnMarkerSizes {
    AnchorSpan rowMarkerGridSizeAnchorMinMaxY;
    AnchorSpan columnMarkerGridSizeAnchorMinMaxX;
    AnchorSpan rowMaskParentContainerAnchorMinMaxX;
    AnchorSpan columnMaskParentContainerAnchorMinMaxY;
    MarkerPath leftRow;
    MarkerPath rightRow;
    MarkerPath topColumn;

    void setupCorrectSizes(const GridUISizing& sizing);
};

} // namespace bristlow
