#pragma once

#include "platform/physics/listeners.h"

/// A trigger that lists the enemies inside it. The last to enter is the current one, until it leaves.
class close_Emy : public Component, public physics::ContactListener {
public:
    std::string enemyTag = "Enemy";  ///< What the enemies are tagged.
    Ref<Object> Player;
    float ce_mi_Dst = 0;  ///< How far the current enemy was when it entered.
    float ce_mx_Dst = 0;
    Ref<Object> ce_Current;
    List<Ref<Object>> enemy;

    /// Stores that no enemy is locked on.
    static void releaseLock();
    void eLock_On();
    void eLock_Off() { releaseLock(); }

private:
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;
    DESCRIBED(close_Emy);
};
