// The engine on simulated time, driven by made-up input: what the workbench, the bots and the tests run on.
#pragma once

#include "engine/core/log.h"
#include "engine/input/event.h"
#include "engine/ports/ports.h"
#include "workbench/simulated_ports.h"

#include <filesystem>
#include <functional>

namespace bristlow {

class Engine;
struct ScriptedServices;
class TemporaryFolder;

struct SimulationOptions {
    std::uint64_t seed = 1;
    /// A real save file in this folder, in place of one in memory.
    std::optional<std::filesystem::path> dataFolder;
    /// Shows every frame in a real window, at the real pace and with real input as well.
    bool window = false;
};

class Simulation : public Trackable {
public:
    static constexpr float FRAME_SECONDS = 1.f / 60;

    /// Starts an engine with an empty scene. Only one can exist at a time.
    explicit Simulation(const SimulationOptions& options = {});
    virtual ~Simulation();

    /// As if the program were closed and opened again: an empty scene, the same save file and clock.
    void restartEngine();

    void step(int frames = 1);
    void run(float seconds);
    /// Steps until the condition holds; false if it has not after this long.
    bool runUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Delivered with the next frame.
    void send(const InputEvent& event);
    // These step the frames that they take.
    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.screenRect().center()); }
    /// Taps the front-most node of this name that a finger can reach. Throws when there is none.
    void tap(std::string_view nodeName);
    void drag(Vec2 from, Vec2 to, int frames = 4);
    void pressBack();
    /// Enter, or Space.
    void pressConfirm();
    void press(Key key);
    void setFocus(bool focused);

    /// The front-most node of this name that a tap on its centre would reach.
    Node* reachable(std::string_view nodeName) const;
    /// The plain texts of the labels on show, icons aside.
    std::vector<std::string> visibleTexts() const;
    std::vector<std::string> overflowingTexts() const;
    bool showsText(std::string_view part) const;
    void saveScreenshot(const std::filesystem::path& file, float scale = 1);

    Engine& engine() { return *engine_; }
    /// Changes take effect with `restartEngine`.
    Ports& ports() { return ports_; }
    MemorySaveFile& saveFile() { return *saveFile_; }
    RecordingAudio& audio() { return *audio_; }
    SimulatedDevice& device() { return *device_; }
    /// See workbench/scripted_services.h.
    ScriptedServices& scripted() { return *scripted_; }
    int liveNodes() const;
    int liveTweens() const;
    bool hasQuit() const;
    bool isInWindow() const { return window_; }

    /// Every error logged so far.
    std::vector<std::string> errors;
    /// Emitted after each frame with the seconds it took, drawing calls aside.
    Signal<double> frameDone;

private:
    std::shared_ptr<MemorySaveFile> saveFile_ = std::make_shared<MemorySaveFile>();
    std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>();
    std::shared_ptr<SimulatedDevice> device_ = std::make_shared<SimulatedDevice>();
    std::shared_ptr<ScriptedServices> scripted_;
    /// Holds the pictures' cache in a window; it outlives what reads it.
    std::unique_ptr<TemporaryFolder> pictureFolder_;
    Ports ports_;
    std::unique_ptr<Engine> engine_;
    std::vector<InputEvent> events_;
    bool window_;
};

} // namespace bristlow
