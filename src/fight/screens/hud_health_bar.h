#pragma once

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

/// A health bar of the HUD: the hero's, or that of the enemy who was hit last.
class UIHUDHealthBar : public Component {
public:
    bool isPlayer = false;
    Ref<ui::Slider> HpSlider;
    Ref<ui::Text> nameField;
    Ref<ui::Image> playerPortrait;

    void HideOnDestroy() { setVisible(false); }

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void showHealth(float fraction, Ref<Object> owner);
    /// Switches the children, so that it goes on listening.
    void setVisible(bool visible) const;

    DESCRIBED(UIHUDHealthBar);
};
