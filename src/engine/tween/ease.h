// Easing curves: from the fraction of time gone to the fraction of the way covered.
#pragma once

namespace bristlow {

enum class Ease { Linear, OutSine, OutQuad, OutCirc, OutBack, OutElastic, OutBounce, InBounce };

float applyEase(Ease ease, float fraction);

/// The curve of value tweens made from now on that name none. Linear at first.
void setDefaultEase(Ease ease);
Ease defaultEase();

} // namespace bristlow
