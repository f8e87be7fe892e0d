// A drive train's wheels: their colliders, and the smoke, sound and marks that they make.

#include "openworld/vehicles/drive_train.h"
#include "openworld/vehicles/skid_marks.h"
#include "platform/audio/source.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"

namespace {

constexpr float kSquealSlip = 0.5f;
constexpr float kSmokeSlip = 0.6f;
constexpr float kDustAbove = 5;
constexpr float kRollingVolume = 0.2f;
constexpr float kLoudestSqueal = 0.5f;
// Speed 24 gives a volume of 0.4, and from 30 upwards `kLoudestSqueal` holds it at 0.5.
constexpr float kSpeedPerSquealVolume = 60;
constexpr float kSquealFade = 10;
constexpr float kTyreHeardWithin = 50;
constexpr float kTyreDoppler = 5;  ///< A passing car's tyres drop in pitch far more than in life.

/// What one wheel throws up, and the sound of it.
struct Spray {
    render::Particles& particles;
    audio::Source& sound;

    // Can be called on every step: whatever already runs is not started again, and only the volume
    // follows the new value.
    void start(float volume) const {
        if (!particles.isEmitting()) particles.play();
        sound.volume = volume;
        if (!sound.isPlaying()) sound.play();
    }
    // Takes a share of the remaining volume on each call, so the sound dies away over several
    // physics steps rather than being cut. The source itself is left playing.
    void fade() const {
        particles.stop();
        sound.volume = math::lerp(sound.volume, 0, kSquealFade * timing::kPhysicsStep);
    }
};

}  // namespace

WheelComponent& DriveTrain::SetWheelComponent(Ref<Object> wheel, Ref<Object> axle, bool drive, float maxSteer,
                                              const WheelSetting& size) {
    // The collider gets an object of its own, placed at the wheel but turned like the car, so it
    // does not take on the rotation of the wheel's model.
    const Ref<Object> mount = Object::create(wheel->name() + "WheelCollider", object());
    mount->setLayer(object().layer());
    mount->setPose(wheel->position(), object().rotation());

    WheelComponent& added = wheels.emplace_back();
    added.wheel = wheel;
    added.axle = axle;
    added.startPos = axle->localPosition();
    added.maxSteer = maxSteer;
    added.drive = drive;
    added.pos_y = mount->localPosition().y;
    added.collider = mount->add<physics::Wheel>([&](physics::Wheel& collider) {
        collider.radius = size.Radius;
        collider.travel = size.Distance;
        collider.mass = size.Weight;
        collider.spring = setting().springs;
        collider.damper = setting().dampers;
        collider.forwardFriction.stiffness = setting().stiffness;
        collider.sidewaysFriction.stiffness = setting().stiffness;
    });
    // `Particle` runs parallel to `wheels`. A new slot stays empty until `smokeOf` first needs it.
    Particle.resize(wheels.size());
    return added;
}

void DriveTrain::updateTyre(int index, bool smokes) {
    const WheelComponent& wheel = wheels[index];
    const physics::Wheel& collider = *wheel.collider;
    // Measured from the stored rest position each time, so the drops do not add up.
    wheel.axle->setLocalPosition(wheel.startPos - math::kUp * collider.hubDrop());
    // The trail component is added later by the scene's skid marks, so there may be none yet.
    // Disabling it in the air makes it forget its last mark, and no mark is drawn across a jump.
    if (const auto trail = collider.sibling<WheelSkidmarks_KRV>()) trail->setEnabled(collider.isGrounded());
    if (collider.isGrounded()) myRigidbody->angularDrag = kRoadAngularDrag;

    if (collider.isGrounded() && smokes && smokeTemplate()) {
        stirGround(index);
    } else if (Particle[index]) {
        Particle[index]->get<render::Particles>()->stop();
    }
}

// Makes the wheel's smoke on first use and hands out the same object afterwards. The caller must
// have checked that there is a template.
Object& DriveTrain::smokeOf(int index) {
    Ref<Object>& smoke = Particle[index];
    if (smoke) return *smoke;
    smoke = spawn(smokeTemplate(), wheels[index].wheel->position(), object().rotation(), object());
    smoke->setName("WheelParticle");
    smoke->add<audio::Source>([](audio::Source& sound) {
        sound.playOnEnable = false;
        sound.volume = kRollingVolume;
        sound.maxDistance = kTyreHeardWithin;
        sound.spatialBlend = 1;
        sound.dopplerLevel = kTyreDoppler;
    });
    return *smoke;
}

// Expects a wheel on the ground, since it reads the collider that the wheel touches.
void DriveTrain::stirGround(int index) {
    const physics::WheelContact& contact = wheels[index].collider->contact();
    const Object& smoke = smokeOf(index);
    const Spray spray{*smoke.get<render::Particles>(), *smoke.get<audio::Source>()};
    const float slide = std::abs(contact.sidewaysSlip);
    const bool braking = brake || accel < 0;

    bool looseGround = false;
    // Ground with no matching tag keeps the colour and clip from before and does not count as
    // loose. If several entries match, the last one decides.
    for (const HitGround& ground : setting().hitGround) {
        if (!contact.collider->hasTag(ground.tag)) continue;
        looseGround = ground.grounded;
        spray.particles.color = ground.brakeColor;
        // A braking or sliding sound replaces the clip at once, while the rolling sound waits
        // until the source has fallen silent.
        if ((braking || slide > kSquealSlip) && speed > 1) {
            spray.sound.clip = ground.brakeSound;
        } else if (!spray.sound.isPlaying()) {
            spray.sound.clip = ground.groundSound;
        }
    }

    // Negative `accel` makes every wheel skid, but the brake or a slide above 0.6 does so only for
    // the back wheels.
    const bool skids = accel < 0 || (isBackWheel(index) && (brake || slide > kSmokeSlip));
    // On loose ground at speed 8 a rolling wheel raises dust at volume 0.2. With `accel` negative
    // it skids instead, at 8 / 60, about 0.13.
    if (looseGround && speed > kDustAbove && !braking) {
        spray.start(kRollingVolume);
    } else if (skids && speed > 1) {
        spray.start(std::min(speed / kSpeedPerSquealVolume, kLoudestSqueal));
    } else {
        spray.fade();
    }
}
