#pragma once

#include "platform/core/component.h"

/// Shows what the chosen mode lets the player pick: a hero, or a vehicle and then a hero.
class How_To_Select : public Component {
public:
    int Mode = 0;       ///< The mode read when enabled.
    Ref<Object> R_Amb;  ///< The ambulance chooser.
    Ref<Object> R_Car;  ///< The stunt-car chooser.

    // The hero pages and loading panels of the rescue scene, Shoot, Transform, Fight and the puzzle.
    Ref<Object> R_Spi;
    Ref<Object> S_Spi;
    Ref<Object> T_Spi;
    Ref<Object> F_Spi;
    Ref<Object> P_Spi;
    Ref<Object> R_Load;
    Ref<Object> S_Load;
    Ref<Object> T_Load;
    Ref<Object> F_Load;
    Ref<Object> P_Load;

    std::string Next_Scene;
    std::string Back_Scene;
    std::string This_Scene;

    void S_Next() { scenes::load(Next_Scene); }
    void S_Back() { scenes::load(Back_Scene); }
    void S_This() { scenes::load(This_Scene); }
    /// The vehicle was chosen: comes back with the hero chooser.
    void S_This_Amb_car();

private:
    void onEnable() override;

    DESCRIBED(How_To_Select);
};
