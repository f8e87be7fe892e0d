#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/physics/listeners.h"

/// Keeps its object turned away from a sibling, as a swing arm is from its axle.
class RearLookAt_KRV : public Component {
public:
    Ref<Object> target;
    Vec3 position;  ///< Added to the direction.

private:
    void onFrame() override;

    DESCRIBED(RearLookAt_KRV);
};

/// A training target: a touch by something tagged "Dummy" restarts the dummy's reaction and shows an effect.
class Hit_Box : public Component, public physics::ContactListener {
public:
    Ref<Object> effect;
    Ref<Object> dummy;

    void off() { hide(effect); }

    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

    DESCRIBED(Hit_Box);
};

enum class GizmoShape { Cube, Sphere };

/// Marks a point for authors. It does nothing in play.
class GizmoObject_KRV : public Component {
public:
    GizmoShape gizmoShape = GizmoShape::Cube;
    Color gizmoColor = colors::kWhite;
    float gizmoSize = 1;
    bool wireMode = false;
    bool drawRay = false;
    float rayLength = 2;

    DESCRIBED(GizmoObject_KRV);
};
