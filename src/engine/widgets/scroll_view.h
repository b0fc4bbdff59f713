// A clipped window onto a column of rows, moved by the wheel, by dragging, or from the keyboard while it has the focus.
#pragma once

#include "engine/input/input.h"

namespace bristlow {

class ScrollView : public ScrollingList {
public:
    /// A child with a VerticalLayout. Add rows to it and give each a preferred height.
    Handle<Node> content;
    /// Optional: stretched along its parent to show the part in view.
    Handle<Node> thumb;

    /// Canvas units from the top.
    float offset() const { return offset_; }
    float maxOffset() const;
    void scrollTo(float offset);

    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease(Vec2 /*point*/) override { dragging_ = false; }
    void onCancel() override { dragging_ = false; }
    bool onWheel(float notches) override;
    bool claimsDrag(Vec2 travelled) const override;
    /// Only while its rows hold nothing that takes the focus themselves, and there is more than it shows.
    bool takesFocus() const override;
    /// Up and Down a step, Page Up and Page Down a page, Home and End to the ends. An arrow at the end is not used.
    bool onKey(Key key) override;
    void bringIntoView(const Rect& rect, float margin) override;

private:
    void onAttach() override;
    void onStart() override { scrollTo(offset_); }
    void onUpdate() override;
    float contentHeight() const;

    float offset_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
    float pointerY_ = 0;
    bool dragging_ = false;
};

} // namespace bristlow
