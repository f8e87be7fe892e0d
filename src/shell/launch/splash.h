#pragma once

#include "platform/core/component.h"

namespace ui {
class Text;
}

/// The splash screen: seeds an empty coin balance, shows the version, then moves on.
class StartUp_A : public Component {
public:
    bool MM = false;  ///< Go to `Next_Scene_MM` instead of `Next_Scene`.
    std::string Next_Scene;
    std::string Next_Scene_MM;
    bool use_VC = false;  ///< Show the version.
    float v_Number = 0;
    Ref<ui::Text> v_Text;
    Ref<Object> Animation;  ///< Restarted each time the splash shows.
    float time_load = 0;    ///< Seconds before the next scene loads.

private:
    void onEnable() override;
    void _Next();

    DESCRIBED(StartUp_A);
};
