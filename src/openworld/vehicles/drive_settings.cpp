/*
 * Lists by name the described fields of the wheel, ground, engine, sound and boost records.
 * `inheritFields` copies such a list into a record that extends one of them, so a name added here
 * reaches the records that use it.
 */
#include "openworld/vehicles/drive_settings.h"

#include "platform/audio/source.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"

RECORD(WheelSetting) { FIELDS(Radius, Weight, Distance); }

RECORD(HitGround) { FIELDS(tag, grounded, brakeSound, groundSound, brakeColor); }

RECORD(WheelComponent) { FIELDS(wheel, axle, collider, startPos, rotation, rotation2, maxSteer, drive, pos_y); }

RECORD(DriveSetting) {
    FIELDS(showNormalGizmos, hitGround, springs, dampers, shiftPower, brakePower, shiftCentre, maxSteerAngle,
           shiftDownRPM, shiftUpRPM, idleRPM, stiffness, automaticGear, gears, LimitBackwardSpeed, LimitForwardSpeed);
}

RECORD(DriveSounds) { FIELDS(IdleEngine, horn, crash, nitro); }

RECORD(BoostParticles) { FIELDS(shiftParticle1, shiftParticle2); }
