// Offers the supported languages in a drop-down, and switches to the one that the player picks.
#pragma once

#include "engine/scene/component.h"

namespace bristlow {

class DropDown;

class LanguageSelector : public Component {
public:
    Handle<DropDown> languageDropDown;

private:
    void onStart() override;
    void fillOptions();
    void choose(int position);
};

} // namespace bristlow
