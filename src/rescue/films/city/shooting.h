#pragma once

#include "rescue/films/film.h"

/// A gunman fires at a car, then the police come.
class Shooting : public Film {
public:
    Ref<Object> shooter;
    Ref<anim::Animator> anim;  ///< The gunman's.
    Ref<Object> shootPosition;
    Ref<Object> bulletPoint;
    Ref<Object> bullet;  ///< A template with a body.
    Ref<Object> muzzle;
    Ref<Object> car;  ///< Its path mover is enabled once the gunman is gone.
    Ref<Object> policeCar;
    Ref<Object> policeMan;
    Ref<Object> doctorMan;
    Ref<Object> callButton;
    Ref<Object> effectCam;
    bool shoot = false;  ///< The shooting is going on.
    bool delay = false;  ///< The next shot is ready.

    Ref<Object> rescuer() const override { return doctorMan; }
    Ref<Object> caller() const override { return policeMan; }
    /// Readies the next shot, while the shooting lasts.
    void StartShooting();

private:
    void onStart() override;
    void onPhysicsStep() override;
    void onDisable() override;
    void StopIt() { StartShooting(); }

    DESCRIBED(Shooting);
};
