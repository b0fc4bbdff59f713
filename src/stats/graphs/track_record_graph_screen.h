// The screen with the proficiency graph and the score graph.
#pragma once

#include "engine/scene/component.h"

namespace bristlow {

class GraphAnimation;
class Label;
class ProficiencyGraph;
class ScoreGraph;

class TrackRecordGraphScreen : public Component {
public:
    Handle<ProficiencyGraph> proficiencyGraph;
    Handle<ScoreGraph> scoreGraph;
    Handle<GraphAnimation> proficiencyGraphAnimation;
    Handle<GraphAnimation> scoreGraphAnimation;
    /// Stays hidden for as long as the story is the only mode on offer.
    Handle<Node> scoreGraphLegend;
    Handle<Label> scoreGraphCaption;
    Handle<Node> shareButtonIconRectTransform;

    /// Once, when the screen has slid in.
    void runGraphScreenAnimation() const;
    void onSocialShareButtonClick() const;
};

Node& buildTrackRecordGraphScreen(Node& parent);

} // namespace bristlow
