#pragma once

#include "rescue/films/timeline.h"

/// A camera that drives along its own axes and then turns to its subject, every frame.
class TrackingCamera : public Timeline {
protected:
    virtual Ref<Object> subject() const = 0;
    /// Metres a second along its own axes.
    virtual Vec3 velocity() const { return {}; }
    /// Whether the subject is too far off to stop closing in.
    bool isFar() const;

private:
    void onFrame() override;

    DESCRIBED(TrackingCamera);
};

/// A tracking camera that goes through a list of subjects.
class TargetListCamera : public TrackingCamera {
public:
    List<Ref<Object>> targets;
    int count = 0;  ///< The index of the subject.
    bool forward = false;

protected:
    Ref<Object> subject() const override { return targets[count]; }
    /// A step that starts or stops the drive and turns to the next subject.
    Step nextTarget(float delay, const char* name, bool drives);

private:
    DESCRIBED(TargetListCamera);
};

/// A tracking camera with one subject.
class TargetCamera : public TrackingCamera {
public:
    Ref<Object> target;

protected:
    Ref<Object> subject() const override { return target; }

private:
    DESCRIBED(TargetCamera);
};

/// Closes in on its first subject, looks at the second and rushes at the third, with its first child shown. It halts
/// near a subject rather than drive through it.
class AnimalShootCamera : public TargetListCamera {
public:
    float speed = 0;

private:
    void onStart() override;
    Vec3 velocity() const override;

    DESCRIBED(AnimalShootCamera);
};

/// Rides along for a while, then leaves its carrier and closes in on its subjects.
class CameraBomb : public TargetListCamera {
    void onStart() override;
    Vec3 velocity() const override;

    DESCRIBED(CameraBomb);
};

/// Visits five subjects, closing in on some. It halts near a subject rather than drive through it.
class CameraEffect : public TargetListCamera {
    void onStart() override;
    Vec3 velocity() const override;

    DESCRIBED(CameraEffect);
};

/// Backs away, and later comes closer again.
class CrocoCam : public TargetCamera {
public:
    bool back = false;
    bool forward = false;

private:
    void onStart() override;
    Vec3 velocity() const override;

    DESCRIBED(CrocoCam);
};

/// Rides along, steps aside, stays behind and then removes itself.
class DogCam : public TargetCamera {
public:
    bool left = false;

private:
    void onStart() override;
    Vec3 velocity() const override;
    /// Its own removal stays pending.
    void onDisable() override { cancelAllCalls(&DogCam::Deleteeee); }
    void stayBehind();
    void Deleteeee() { destroy(object()); }

    DESCRIBED(DogCam);
};

/// Closes in, then circles its subject for a while.
class TowerCam : public TargetCamera {
public:
    bool right = false;

private:
    void onStart() override;
    Vec3 velocity() const override;

    DESCRIBED(TowerCam);
};

/// Stays where it is and only turns.
class TigerLionFightCam : public TrackingCamera {
public:
    Ref<Object> camTarget;

private:
    Ref<Object> subject() const override { return camTarget; }

    DESCRIBED(TigerLionFightCam);
};
