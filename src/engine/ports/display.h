// The window, or what stands in for it: draws frames and delivers input.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/input/event.h"

namespace bristlow {

class Display {
public:
    virtual ~Display() = default;

    /// What has happened since the last call, waiting up to `seconds` for the first of it.
    virtual std::vector<InputEvent> takeEvents(float seconds) = 0;
    virtual float pixelsPerUnit() const = 0;
    virtual void present(const DrawList& frame) = 0;
    /// Once the first frame is on screen: gets ready for every way of drawing that later frames may need.
    virtual void prepare() {}
    /// Draws the frame into a bitmap of the canvas at this density.
    virtual Bitmap capture(const DrawList& frame, float pixelsPerUnit) = 0;

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    /// Shapes with edges smoothed in their meshes, or hard-edged.
    bool isAntiAliased() const { return antiAliased_; }
    void setAntiAliased(bool on) { antiAliased_ = on; }
    /// Keeps the screen saver away.
    virtual void setKeepAwake(bool /*awake*/) {}
    /// Between filling the screen and a window of its own.
    virtual void toggleFullscreen() {}
    /// Whether it keeps a picture of what stands still beneath what is live, and so needs the lists to tell them apart.
    virtual bool keepsStillPicture() const { return true; }

private:
    int targetFrameRate_ = 60;
    bool antiAliased_ = true;
};

} // namespace bristlow
