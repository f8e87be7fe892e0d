#pragma once

#include "platform/ui/slider.h"
#include "platform/ui/text.h"

/// Fills a bar in four seconds, then loads a scene.
class LoadingVq : public Component {
public:
    bool NextMove = false;    ///< Just wait, then load the second scene of the list.
    bool SetBgSound = false;  ///< Play the loading music.
    std::string Next_Scene;
    List<Ref<Object>> Obj;  ///< Hidden just before the load.
    Ref<ui::Slider> slider;

    // These have no effect.
    Ref<ui::Text> displayText;
    float Speed = 0;
    float currentValue = 0;
    bool check = false;

private:
    void onEnable() override;
    void onFrame() override;

    DESCRIBED(LoadingVq);
};
