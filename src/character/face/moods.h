// Mr. Bristlow's moods: what he may do with his face in each situation of the game, and how quickly.
#pragma once

#include "character/face/expression.h"

namespace bristlow {

struct Mood {
    struct Range {
        float min = 0;
        float max = 0;

        float draw() const;
    };

    bool hasExpressions() const;
    Expression drawExpression() const;

    std::vector<FaceAnimationTypes> allowedFaceAnimationTypes;
    std::vector<FaceMovementTypes> allowedFaceMovementTypes;
    std::vector<MouthExpressionType> allowedMouthExpressionTypes;
    Range eyebrowRotation{-15, 30};
    Range eyeScale{1, 1};
    Range durationOfAnimation{1, 2};
    Range durationOfMovement{1.5, 2.5};
    Range moustacheTwirlAngle{-5, 5};
    float resetToDefaultDuration = 1;
    Range waitDurationBetweenAnimations{1, 1.5};
    Range hatShakeDuration{0.5, 1};
    Range durationOfWaitBetweenHatShakes{2.5, 5};
    bool isBlinking = true;
};

namespace moods {
Mood startScreen();
Mood timerStart();
Mood timerNearingWorry();
Mood timerNearingEnd();
Mood gameOver();
Mood continueGameOptions();
Mood purchaseReminder();
} // namespace moods

} // namespace bristlow
