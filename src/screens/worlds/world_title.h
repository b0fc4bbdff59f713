// A world's name as the world selection and the change-over screen announce it.
#pragma once

#include "foundation/text/text_util.h"
#include "foundation/util/util.h"
#include "grid/model/grid_style_info.h"

namespace bristlow {

inline std::string getWorldNameFormattedDisplayText(const std::string& worldName, const GridStyleInfo& styleInfo)
{
    const std::string code = Util::colorToHex(styleInfo.worldSelectionScreenTitleStyle().textColor);
    return TextUtil::getSmallCapsText(TextUtil::getTextWithColor(worldName, code) +
                                      TextUtil::getTextWithColor("!", code));
}

} // namespace bristlow
