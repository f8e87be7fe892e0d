#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

/// The trigger at the door of the parked ambulance, where the rescuer boards.
class Level_Deside : public Component, public physics::ContactListener {
public:
    static inline Ref<Level_Deside> InsT;

    Ref<Object> Parent;  ///< The parked stand-in, removed at boarding.
    Ref<Object> Map;     ///< Its marker.
    Ref<Object> Door_Open_Button;
    List<Ref<Object>> UI;  ///< Hidden while the door button shows.
    int val = 0;           ///< The level's stage when it was last looked at.

    void callme() { show(Map); }
    /// Boards.
    void Level();

private:
    void onCreate() override { InsT = this; }
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

    DESCRIBED(Level_Deside);
};
