#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace anim {
class Animator;
}

/// An ambulance's doors and load, and what happens when it reaches the casualty or the hospital.
/// On the flying ambulance it only reports the triggers; the work is done with the manager's ground ambulance.
class AmbulanceController : public Component, public physics::ContactListener {
public:
    static inline Ref<AmbulanceController> instance;

    Ref<Object> PlayerPoint;         ///< Where the rescuer steps out.
    List<Ref<Object>> DoorPosition;  ///< Work points: at the instruments, at the stretcher, at the driver's door.
    Ref<Object> Straitcher;
    List<Ref<Object>> Patients;          ///< On the stretcher, by row.
    List<Ref<Object>> AmbulanceObjects;  ///< The stored instruments.
    Ref<Object> newother;                ///< Has no effect.
    Ref<Object> Arrow;
    Ref<Object> lights;
    List<Ref<anim::Animator>> doors;
    bool PickParking = false;
    bool DropParking = false;

    /// Parks at the casualty and starts the first-aid steps.
    void DoSomething();
    void OpenDoors() { setDoorsOpen(true); }
    void CloseDoors() { setDoorsOpen(false); }
    void Okkkk() { CloseDoors(); }
    /// Stands at the hospital with open doors.
    void Ennnd();

private:
    void onEnable() override;
    void onStart() override;
    void onTriggerEnter(physics::Collider& other) override;

    bool flies() const;
    void setDoorsOpen(bool open);

    DESCRIBED(AmbulanceController);
};
