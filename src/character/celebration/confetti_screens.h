// The two celebrations under confetti: the moustache at its full length, and the end of the marathon.
#pragma once

#include "character/celebration/celebration_screen.h"

namespace bristlow {

class ConfettiCelebration;
class Label;

class MoustacheFullLengthMilestoneScreen : public CelebrationScreen {
public:
    Handle<ConfettiCelebration> confettiCelebrationController;

private:
    void celebrate() override;
    void close(IRunningGame& game) override;
};

class MarathonCompletionCongratulatoryScreen : public CelebrationScreen {
public:
    Handle<ConfettiCelebration> confettiCelebrationController;
    Handle<Label> worldCompletedMessageTextGUI;

    /// Does nothing for 0 or less.
    void setCompletedMessage(int rounds) const;

private:
    void celebrate() override;
    void close(IRunningGame& game) override;
};

Node& buildMoustacheFullLengthMilestoneScreen(Node& parent);
Node& buildMarathonCompletionCongratulatoryScreen(Node& parent);

} // namespace bristlow
