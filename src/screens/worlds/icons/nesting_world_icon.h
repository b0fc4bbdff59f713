// The icons of the worlds that mix others: they show those worlds' icons inside themselves.
#pragma once

#include "screens/worlds/icons/abstract_base_world_icon.h"

namespace bristlow {

class NestingWorldIcon : public AbstractBaseWorldIcon {
public:
    /// One place for each id. An empty id makes a place whose world changes every few seconds.
    explicit NestingWorldIcon(const std::vector<std::string>& worldIds);

    /// One for each place.
    std::vector<Handle<Node>> iconParents;

    std::vector<std::string> currentWorldIds() const;

private:
    struct Place {
        std::string worldId;
        /// Nothing for a world that stays.
        std::optional<float> secondsLeft;
    };

    void onStart() override;
    void onUpdate() override;
    void runIconAnimation(float /*duration*/) override { isAnimationAllowed_ = true; }
    void setWorldIconOnParent(std::size_t index);
    std::string getFreeWorldId() const;

    std::vector<Place> places_;
    bool isAnimationAllowed_ = false;
};

class MarathonWorldIcon : public NestingWorldIcon {
public:
    MarathonWorldIcon();
};

class EndlessWorldIcon : public NestingWorldIcon {
public:
    EndlessWorldIcon();
};

class NumbersOnlyWorldIcon : public NestingWorldIcon {
public:
    NumbersOnlyWorldIcon();
};

} // namespace bristlow
