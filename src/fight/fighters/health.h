#pragma once

#include "fight/fighters/event.h"

namespace render {
class Texture;
}
namespace ui {
class Image;
class Rect;
}  // namespace ui

/// The health of a hero or an enemy. At 0 it sends "Death" to its object.
class HealthSystem : public Component {
public:
    /// Gives the fraction left and its owner.
    static inline ClassWide<fight::Event<float, Ref<Object>>> onHealthChange;

    int MaxHp = 20;
    int CurrentHp = 20;
    bool invulnerable = false;
    Ref<ui::Image> FillerImage;  ///< With a bar, losses also show a damage number.
    Ref<Object> dummyPos;        ///< Where that number appears.
    Shared<render::Texture> HUDPortrait;
    std::string PlayerName;

    // These have no effect.
    Ref<ui::Rect> dd;
    float HeightOffSet = 0.5f;

    void SubstractHealth(int damage);
    void AddHealth(int amount);
    void SendHealthUpdateEvent();
    bool isDead() const { return CurrentHp == 0; }

private:
    void onStart() override { SendHealthUpdateEvent(); }
    float fraction() const { return static_cast<float>(CurrentHp) / static_cast<float>(MaxHp); }
    void change(int amount);
    void showDamageNumber(int damage) const;

    DESCRIBED(HealthSystem);
};
