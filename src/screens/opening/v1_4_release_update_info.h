// Tells a returning player, once, what the last two releases changed.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class Label;

class V1_4ReleaseUpdateInfo : public Component {
public:
    static constexpr const char* V_1_4_RELEASE_UPDATE_SCREEN_SHOWN_SAVE_KEY =
        "V_1_4_RELEASE_UPDATE_SCREEN_SHOWN_SAVE_KEY1";
    static constexpr const char* V_1_5_RELEASE_UPDATE_SCREEN_SHOWN_SAVE_KEY =
        "V_1_5_RELEASE_UPDATE_SCREEN_SHOWN_SAVE_KEY";

    Handle<Label> updateInfoTextGUI;

    static std::string getUpdateInfoToShow(bool is1_4UpdateInfoShown, bool is1_5UpdateInfoShown);
    void onOKButtonClick() const { node().destroy(); }

private:
    void onStart() override;
};

/// With nothing to tell, it goes before its first frame is drawn.
Node& buildReleaseUpdateInfo(Node& parent);

} // namespace bristlow
