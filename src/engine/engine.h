// The engine: its parts, and the order in which a frame goes through them. Game code does not include this;
// it uses the small facades (Time, Input, sceneRoot, preferences, ...), which all lead to the one running engine.
#pragma once

#include "engine/core/scheduler.h"
#include "engine/draw/painter.h"
#include "engine/input/focus.h"
#include "engine/input/input_router.h"
#include "engine/ports/ports.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweener.h"

namespace bristlow {

class Engine {
public:
    /// Of the last frame.
    struct FrameReport {
        bool drawn = false;
        int drawCalls = 0;
        double presentSeconds = 0;
        /// Of the canvas, redrawn.
        float damagedShare = 0;
    };

    /// Since the engine started.
    struct DrawingTotals {
        long frames = 0;
        long drawn = 0;
        /// Of the canvas, added up over the frames drawn.
        double damagedShare = 0;
    };

    /// Only one can exist at a time.
    explicit Engine(Ports machine);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys the scene in the usual way, and saves.
    ~Engine();

    static Engine& current();

    void runFrame(float seconds, const std::vector<InputEvent>& events);
    /// Runs frames on real time, at the display's rate, until the game quits.
    void runUntilQuit();

    const Ports ports;
    Preferences preferences;
    Scheduler scheduler;
    Tweener tweener;
    InputRouter input;
    Focus focus;
    Scene scene;

    FrameReport lastFrame;
    DrawingTotals drawingTotals;
    bool hasDrawn = false;
    bool isQuitting = false;

private:
    void handle(const Touch& touch)
    {
        focus.drop();
        input.handle(touch);
    }
    void handle(const WheelTurn& turn) { input.handle(turn); }
    void handle(Key key) { input.keys.push_back(key); }
    void handle(WindowEvent event);
    void setFocus(bool focused);
    void draw();
    bool isAsleep() const;
    /// How long to wait for input before the next frame, when nothing has moved for a while.
    float idleSeconds() const;

    Painter painter_;
    bool drewAntiAliased_ = true;
    int stillFrames_ = 0;
    /// When the focus went, while it is gone.
    std::optional<double> inBackgroundSince_;
};

/// Hears each painting of whichever engine runs, with the graphics painted, back to front.
Signal<const std::vector<Graphic*>&>& paintings();

} // namespace bristlow
