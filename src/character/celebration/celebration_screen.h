// What the four celebrations share: each borrows Mr. Bristlow from the game for a dance, sounds a fanfare, and
// waits for its button. The game destroys the screen when it is told that it is done.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace bristlow {

class Button;
class IRunningGame;
class Panel;

class CelebrationScreen : public Component {
public:
    Handle<Node> bristlowCharacterParentContainer;
    /// Pops up and then pulses; may be left empty.
    Handle<Node> headlineContainer;
    Handle<Button> continueButton;

    /// Acts once.
    void continueGame();

protected:
    /// When the screen starts.
    virtual void celebrate() = 0;
    /// After the character has gone back.
    virtual void close(IRunningGame& game) = 0;

private:
    void onStart() final;
    void borrowCharacter(const IRunningGame& game) const;
    void animateHeadline() const;

    bool isClosed_ = false;
};

/// The layout they share: a coloured sky with the headline, over a paper stage on whose edge he dances.
struct CelebrationFrame {
    /// Pass this to `kit::box` for children of the stage; the button takes it from 380 down.
    static constexpr Vec2 STAGE_SIZE{720, 540};

    struct Options {
        const char* name;
        Color skyColor;
        /// The button is named after its text's key.
        const char* buttonKey = "continue";
    };

    Node& root;
    /// For the effects: behind everything else.
    Node& sky;
    Node& headline;
    Node& bristlowsPlace;
    Panel& stage;
    Button& button;

    template <class Screen>
    Screen& add() const
    {
        auto& screen = root.add<Screen>();
        screen.bristlowCharacterParentContainer = bristlowsPlace;
        screen.headlineContainer = headline;
        screen.continueButton = button;
        return screen;
    }
};

CelebrationFrame buildCelebrationFrame(Node& parent, const CelebrationFrame::Options& options);
Anchors onStage(float left, float top, float width, float height);

} // namespace bristlow
