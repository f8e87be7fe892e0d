#pragma once

#include <optional>

#include "ads/offers/rewarded_offer.h"
#include "city/forms/form_switch.h"
#include "platform/physics/listeners.h"

class GamePlayUIManagernew;

namespace ui {
class Text;
}

/// The form that a roadside point leads to: one of the flags is set.
struct RoadsideKind {
    bool spidy = false;
    bool makkdi = false;
    bool dino = false;
    bool car = false;
    bool flyC = false;
    bool tank = false;
    bool heli = false;  ///< No point leads to the helicopter.

    std::optional<Form> destination() const;
};

/// A place at the roadside that transforms the player, and then shows an advert.
class RoadAddmanager : public RewardedOffer, public RoadsideKind {
public:
    List<Ref<Object>> All_transform;  ///< Shown while the player is near.
    Ref<Object> AD_Wala_Pannel;       ///< The countdown.
    Ref<Object> _Player;
    float _Distance = 69;
    Ref<GamePlayUIManagernew> gpuim_new;

    /// The countdown has run out.
    void AD_Watching();
    void AD_Skip();
    void Trasform();
    void Chk_Coins() override;

private:
    void onEnable() override;
    void showWhatIsNear();

    DESCRIBED(RoadAddmanager);
};

/// The countdown of a roadside point, during which the controls are hidden.
class RoadTimer : public Component {
public:
    bool Chk = false;  ///< It is counting.
    int TimeR = 0;
    Ref<ui::Text> Time_Text;
    Ref<RoadAddmanager> ram;
    Ref<GamePlayUIManagernew> gpuim_new;

private:
    void onEnable() override;
    void onDisable() override;
    void tick();

    DESCRIBED(RoadTimer);
};

/// Starts a roadside point's countdown when another form enters, and ends it when that form leaves.
class RoadTriger : public Component, public RoadsideKind, public physics::ContactListener {
public:
    Ref<RoadAddmanager> ram;
    Ref<RoadTimer> rt;
    bool Stop = false;
    Ref<Object> Child;  ///< The stop sign: its first child.

private:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;
    bool accepts(const physics::Collider& other) const;
    void arm(bool armed);

    DESCRIBED(RoadTriger);
};
