/*
 * Shows one page picked by the stored mode and by whether a vehicle was chosen; choosing one
 * stores a flag and loads a scene.
 */
#include "shell/modes/player_panel.h"

#include "ads/analytics.h"
#include "platform/services/settings.h"
#include "progress/keys.h"

COMPONENT(How_To_Select, Component) {
    FIELDS(Mode, R_Amb, R_Car, R_Spi, S_Spi, T_Spi, F_Spi, P_Spi, R_Load, S_Load, T_Load, F_Load, P_Load);
    FIELDS(Next_Scene, Back_Scene, This_Scene);
    OPERATIONS(S_Next, S_Back, S_This, S_This_Amb_car);
}

void How_To_Select::onEnable() {
    hideAll({R_Amb, R_Car, R_Spi, S_Spi, T_Spi, F_Spi, P_Spi, R_Load, S_Load, T_Load, F_Load, P_Load});
    Mode = settings::getInt(keys::kCurrentMode);
    const bool vehicleChosen = settings::getInt(keys::kChoosingHero) != 0;
    const Ref<Object> rescue = vehicleChosen ? R_Spi : R_Amb;
    const Ref<Object> stunt = vehicleChosen ? R_Spi : R_Car;
    // Indexed by mode, so the order matters: mode 5 gives `R_Car` first and `R_Spi` once the
    // vehicle is chosen.
    const List<Ref<Object>> pageOfMode{S_Spi, F_Spi, T_Spi, rescue, rescue, stunt, P_Spi};
    if (pageOfMode.has(Mode)) show(pageOfMode[Mode]);
    analytics::report("Player_Open");
}

void How_To_Select::S_This_Amb_car() {
    // Stored before the load, so that `onEnable` finds it there.
    settings::setInt(keys::kChoosingHero, 1);
    S_This();
}
