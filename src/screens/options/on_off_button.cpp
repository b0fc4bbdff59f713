/*
 * Turns a yes or no into looks: setIsSelected() stores the state, then calls the virtual
 * changeState() to paint it.
 */
#include "screens/options/on_off_button.h"

#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace bristlow {

void OnOffButton::setIsSelected(bool selected)
{
    isSelected_ = selected;
    changeState();
}

void OnOffButton::changeState() const
{
    onState->setActive(isSelected_);
    offState->setActive(!isSelected_);
    slidingSwitch->show(isSelected_);
}

// Replaces the base painting altogether, so the three handles of OnOffButton may stay unset here.
void DifficultyLevelToggleButton::changeState() const
{
    buttonText->setColor(isSelected() ? selectedTextColor : deselectedTextColor);
    backgroundGraphic->setColor(isSelected() ? selectedBackgroundColor : deselectedBackgroundColor);
}

} // namespace bristlow
