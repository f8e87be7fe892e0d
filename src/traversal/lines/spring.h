/*
 * Moves a value toward a target by a spring force, one time step per call of `Step`.
 */
#pragma once

/// A damped spring in one dimension.
struct qvSpring {
    float strength = 0;
    float damper = 0;
    float target = 0;
    float velocity = 0;
    float value = 0;

    void Step(float seconds) {
        // Velocity comes first and the value uses the new one: strength 100, damper 3, velocity
        // 60, value and target 0, over 0.02 seconds, give 56.4 and then 1.128.
        velocity += (strength * (target - value) - velocity * damper) * seconds;
        value += velocity * seconds;
    }
    void Reset() {
        velocity = 0;
        value = 0;
    }
    float Value() const { return value; }
    void SetValue(float to) { value = to; }
    void SetTarget(float to) { target = to; }
    void SetDamper(float to) { damper = to; }
    void SetStrength(float to) { strength = to; }
    void SetVelocity(float to) { velocity = to; }
};

using my_RopeSpark = qvSpring;
