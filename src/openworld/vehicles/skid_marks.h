#pragma once

#include "platform/core/component.h"

namespace physics {
class Wheel;
}

/// The scene's skid marks: a ring of sections, drawn by the mesh renderer of its object.
class Skidmarks_KRV : public Component {
public:
    static constexpr int kNoMark = -1;

    /// A cut across one wheel's trail.
    struct markSection {
        Vec3 pos;
        Vec3 normal;
        Vec4 tangent;
        Vec3 posl;
        Vec3 posr;
        float intensity = 0;
        int lastIndex = kNoMark;  ///< The number of the section before it in the trail.
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;
    int indexShift = 0;
    int numMarks = 0;  ///< All that were ever added.
    List<markSection> skidmarks;
    bool updated = false;   ///< The mesh is out of date.
    bool skidmake = false;  ///< The wheels of the first frame were given their trails.

    /// Gives the new section's number, or `kNoMark` for a negative intensity.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

private:
    void onCreate() override;
    void onStart() override { object().setPosition(math::kZero); }
    void onLateFrame() override;

    void rebuildMesh();

    DESCRIBED(Skidmarks_KRV);
};

/// Lays a trail of marks while the wheel of its object slides sideways.
class WheelSkidmarks_KRV : public Component {
public:
    Ref<Object> skidCaller;  ///< The vehicle.
    float startSlipValue = 0.4f;
    Ref<Skidmarks_KRV> skidmarks;
    int lastSkidmark = Skidmarks_KRV::kNoMark;
    Ref<physics::Wheel> wheel_col;

private:
    void onStart() override;
    void onDisable() override { lastSkidmark = Skidmarks_KRV::kNoMark; }
    void onPhysicsStep() override;

    DESCRIBED(WheelSkidmarks_KRV);
};
