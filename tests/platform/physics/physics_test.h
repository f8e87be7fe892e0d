#pragma once

#include <gmock/gmock.h>

#include "platform/core/timing.h"
#include "platform/physics/listeners.h"
#include "support/game_test.h"

/// A game with builders for the few things that physics tests are made of.
class PhysicsTest : public GameTest {
protected:
    /// An object with a box collider; `more` is further content for it.
    static Ref<Object> box(const std::string& name, Vec3 position, Vec3 size, const std::string& more = "") {
        return build(fmt::format("object {{ name = '{}', position = {}, physics.BoxCollider {{ size = {} }}, {} }}",
                                 name, text(position), text(size), more));
    }

    static Ref<Object> trigger(const std::string& name, Vec3 position, Vec3 size, const std::string& more = "") {
        const Ref<Object> object = box(name, position, size, more);
        object->get<physics::Collider>()->isTrigger = true;
        return object;
    }

    /// Its top is at height 0.
    static Ref<Object> ground() { return box("Ground", {0, -0.5f, 0}, {2000, 1, 2000}); }

    /// A weightless sphere named "Ball".
    static Ref<physics::Body> ball(Vec3 position, float radius = 0.5f) {
        return buildWith<physics::Body>(fmt::format(
            "object {{ name = 'Ball', position = {}, physics.Body {{ useGravity = false, angularDrag = 0 }}, "
            "physics.SphereCollider {{ radius = {} }} }}",
            text(position), radius));
    }

    /// Runs frames until so many physics steps have passed.
    void steps(int count) {
        while (count > 0) {
            const float before = timing::physicsFraction();
            stepFrames();
            if (timing::physicsFraction() < before) --count;
        }
    }

    static std::string text(Vec3 v) { return fmt::format("{{ {}, {}, {} }}", v.x, v.y, v.z); }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return math::distance(arg, expected) <= tolerance;
}
