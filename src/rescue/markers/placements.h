#pragma once

#include "platform/core/component.h"

namespace render {
class Camera;
}

/// Holds a car for the scene.
class AssignDrivingCar : public Component {
public:
    Ref<Object> car;

    DESCRIBED(AssignDrivingCar);
};

/// Shows the casualty of the row that is played.
class On_Patient : public Component {
public:
    List<Ref<Object>> patient;  ///< By row.

private:
    void onStart() override;

    DESCRIBED(On_Patient);
};

/// Keeps its object turned to the casualty's child "LookTarget". A casualty without one leaves it as it is.
class LookAtPatient : public Component {
public:
    /// Turns it now, for a move made since the last frame.
    void turn();

private:
    void onFrame() override { turn(); }

    Ref<Object> target_;
    bool sought_ = false;  ///< The casualty of the row has been searched for its target.

    DESCRIBED(LookAtPatient);
};

/// Runs the rescuer's speed effect while a sprint has widened the view.
class Flash_Effect : public Component {
public:
    Ref<render::Camera> cm;

private:
    void onStart() override { chk(); }
    void chk();

    DESCRIBED(Flash_Effect);
};

/// Shows the chosen kind of hero and hides the other.
class which_on : public Component {
public:
    Ref<Object> Robot;
    Ref<Object> Spider;

private:
    void onStart() override;

    DESCRIBED(which_on);
};

/// Puts a camera at a point each time it is enabled.
class VehicleCamPos : public Component {
public:
    Ref<Object> cam;
    Ref<Object> camPos;

private:
    void onEnable() override { cam->setPoseOf(*camPos); }

    DESCRIBED(VehicleCamPos);
};

/// Puts its object at a point each time it is enabled.
class SetRoboPos : public Component {
public:
    Ref<Object> roboPos;

private:
    void onEnable() override { object().setPoseOf(*roboPos); }

    DESCRIBED(SetRoboPos);
};

/// Shows a pillar in every level but the city's first.
class OffPillar : public Component {
public:
    Ref<Object> pillar;

private:
    void onStart() override;

    DESCRIBED(OffPillar);
};
