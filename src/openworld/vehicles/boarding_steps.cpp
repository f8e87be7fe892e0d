// The steps by which the hero gets into a car or onto a bike, and out again. Each lasts one play of its clip.

#include "movement/hand_ik.h"
#include "openworld/scene/records.h"
#include "openworld/scene/scene_controller.h"
#include "openworld/traffic/driver.h"
#include "openworld/traffic/manager.h"
#include "openworld/vehicles/boarding.h"
#include "openworld/vehicles/cabin.h"
#include "openworld/vehicles/car.h"
#include "openworld/vehicles/controls.h"
#include "openworld/vehicles/vehicle_camera.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"

namespace {

constexpr float kSlideSpeed = 3;
constexpr float kTurnSpeed = 250;
constexpr float kDuckingTurnSpeed = 500;
constexpr float kDoorOpenYaw = 45;
constexpr float kDoorPullSpeed = 300;
constexpr float kDoorSwingSpeed = 250;
// 1e-10 squared is a distance of 0.00001.
constexpr float kSamePlace = 1e-10f;        // A squared distance.
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// allows about 0.16 degrees.
constexpr float kSameRotation = 0.999999f;  // A dot product.

// How far into its clip each move begins.
constexpr float kPullDoorFrom = 0.6f;
constexpr float kSlideInFrom = 0.3f;
constexpr float kShutDoorFrom = 0.5f;
constexpr float kPushDoorFrom = 0.1f;
constexpr float kSlideOutFrom = 0.3f;
constexpr float kSlamDoorFrom = 0.2f;
constexpr float kLeaveCarFrom = 0.5f;
// Serves both ways: getting on, he slides to the seat from 0.4 of the clip; getting off, he slides
// to the handle between 0.4 and 0.8.
constexpr float kSwingLegFrom = 0.4f;
constexpr float kLeaveBikeFrom = 0.8f;

}  // namespace

/// Added to a seat that the hero takes. He is its child, so it puts him out before the vehicle takes him with it.
class SeatRelease : public Component {
    void onDisable() override {
        // The component stays on the seat after he has left, and abandon() ignores seats that he
        // isn't under, so an old one does no harm when its vehicle goes.
        if (DriveVehicle::dv_Inst && !scenes::unloading()) DriveVehicle::dv_Inst->abandon(object());
    }

    DESCRIBED(SeatRelease);
};

COMPONENT(SeatRelease, Component) {}

// One call per frame. Progress is read once at the top and belongs to the current phase, because
// advance() rewinds the clip at each change. A phase that ends here gives way to the next one in
// the following frame.
void DriveVehicle::stepCar() {
    const float progress = m_Animator->state().normalizedTime;
    const bool played = progress >= 1;
    switch (playerCarStatus) {
        case PlayerCarStatus::Idle:
            if (!reachHandle()) break;
            startClips("Drive Car", "DriveCar");
            advance(PlayerCarStatus::OpenDoor);
            m_VehicleControl->carSounds.openDoor->play();
            break;
        case PlayerCarStatus::OpenDoor:
            if (played) {
                advance(PlayerCarStatus::inCar);
            } else if (progress > kPullDoorFrom) {
                // At 300 degrees a second the 45 degrees take 0.15 seconds. Once open, further
                // calls change nothing.
                swingDoor(kDoorOpenYaw, kDoorPullSpeed);
            }
            break;
        case PlayerCarStatus::inCar:
            gc_krv->Btn_Music_Change_At_Sit();
            // This makes VehicleCabin::onFrame() throw the driver out. Writing it in each frame is
            // harmless, as the cabin has forgotten its driver by then.
            carComponents->driving = false;
            if (played) {
                advance(PlayerCarStatus::RollDoor);
            } else if (progress > kSlideInFrom) {
                approach(*sitPoint);
            } else {
                const float turn = kDuckingTurnSpeed * timing::delta();
                // He is the seat's child, so turning his local rotation to none lines him up with
                // the seat before he starts to slide.
                object().setLocalRotation(math::rotateTowards(object().localRotation(), math::kNoRotation, turn));
            }
            break;
        case PlayerCarStatus::RollDoor:
            if (played) {
                advance(PlayerCarStatus::Sit);
                m_VehicleControl->carSounds.closeDoor->play();
            } else if (progress > kShutDoorFrom) {
                swingDoor(0, kDoorSwingSpeed);
            }
            break;
        case PlayerCarStatus::Sit:
            // A wish to leave counts only once the sitting clip has played through.
            sitInCar(played && wantsOut());
            break;
        case PlayerCarStatus::OutCar:
            if (played) {
                advance(PlayerCarStatus::CloseDoor);
            } else if (progress > kSlideOutFrom) {
                approach(*handleTrigger);
            } else if (progress > kPushDoorFrom) {
                swingDoor(kDoorOpenYaw, kDoorSwingSpeed);
            }
            Btn_Scale(false);
            break;
        case PlayerCarStatus::CloseDoor:
            closeDoorBehind(progress);
            break;
    }
}

void DriveVehicle::advance(PlayerCarStatus next) {
    playerCarStatus = next;
    // The enumerator's number goes into the graph as it is, OutCar as 5 for example, so reordering
    // the enum would show other clips.
    showPhase("CarStatus", static_cast<int>(next));
}

void DriveVehicle::sitInCar(bool leaving) {
    takeTheWheel();
    // Must follow takeTheWheel(), which makes the vehicle the player's in each seated frame and
    // would overwrite `EmptyOn`. From the next frame on the phase is OutCar, so the new status
    // stays.
    if (leaving) {
        advance(PlayerCarStatus::OutCar);
        m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
        m_VehicleControl->carSounds.openDoor->play();
    }
    switchPoliceAlert(true);
    stayInSeat();
}

void DriveVehicle::closeDoorBehind(float progress) {
    letGoOfWheel();
    // stepOut() clears `gettingOnCar`, so this branch runs once and the sound plays once. The
    // phase ends halfway through its clip, without waiting for it to finish.
    if (progress > kLeaveCarFrom) {
        stepOut();
        m_VehicleControl->carSounds.closeDoor->play();
    } else if (progress > kSlamDoorFrom) {
        swingDoor(0, kDoorSwingSpeed);
        m_Animator->setBool("DriveCar", false);
    }
    switchPoliceAlert(false);
}

void DriveVehicle::swingDoor(float yaw, float degreesPerSecond) {
    const Quat goal = math::euler(0, yaw, 0);
    door->setLocalRotation(math::rotateTowards(door->localRotation(), goal, degreesPerSecond * timing::delta()));
}

void DriveVehicle::switchPoliceAlert(bool on) {
    // `_Other` is the zone noted at boarding. It can't change during the ride, since isOpenZone()
    // refuses all zones until he is out.
    const my_KRV_InOut& record = *_Other->get<my_KRV_InOut>();
    if (!record.KRV || !record.Police) return;
    if (on) {
        vnp_Inst->_Btn_Poilce_On();
    } else {
        vnp_Inst->_Btn_Poilce_Off();
    }
}

void DriveVehicle::stepBike() {
    const float progress = m_Animator->state().normalizedTime;
    const bool played = progress >= 1;
    switch (playerBikeStatus) {
        case PlayerBikeStatus::Idle:
            if (!reachHandle()) break;
            startClips("Drive Bike", "DriveBike");
            advance(PlayerBikeStatus::GettingOn);
            break;
        case PlayerBikeStatus::GettingOn:
            gc_krv->Btn_Music_Change_At_Sit();
            bikeComponents->driving = false;
            if (played) {
                advance(PlayerBikeStatus::Sit);
            } else if (progress > kSwingLegFrom) {
                approach(*sitPoint);
            }
            break;
        case PlayerBikeStatus::Sit:
            takeTheWheel();
            // As in the car, the status is changed after takeTheWheel() so that it isn't set back
            // to the player's.
            if (played && wantsOut()) {
                advance(PlayerBikeStatus::GettingOff);
                m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
            }
            // Repeated in each seated frame, so that he is held in the bike's own riding pose and
            // not where the slide left him.
            Btn_Bike_Sit_PRS();
            stayInSeat();
            break;
        case PlayerBikeStatus::GettingOff:
            getOffBike(progress);
            break;
    }
}

void DriveVehicle::advance(PlayerBikeStatus next) {
    playerBikeStatus = next;
    showPhase("BikeStatus", static_cast<int>(next));
}

void DriveVehicle::getOffBike(float progress) {
    letGoOfWheel();
    if (progress > kLeaveBikeFrom) {
        stepOut();
    } else if (progress > kSwingLegFrom) {
        approach(*handleTrigger);
    }
    m_Animator->setBool("DriveBike", false);
    Btn_Scale(false);
}

bool DriveVehicle::reachHandle() {
    // An empty seat calls the boarding off: with both flags down, onFrame() stops stepping.
    if (!sitPoint) {
        gettingOnCar = gettingOnBike = false;
        return false;
    }
    if (!sitPoint->get<SeatRelease>()) sitPoint->add<SeatRelease>();
    ComponentsStatus(false);
    // He is parented before he reaches the handle, so a vehicle that still rolls takes him along
    // while he closes in on it.
    if (object().parent() != sitPoint) object().setParent(sitPoint);
    return approach(*handleTrigger);
}

// Arrival is judged by the step's result: far from the origin a pose that is read back never matches exactly.
bool DriveVehicle::approach(const Object& point) {
    const Vec3 position = math::moveTowards(object().position(), point.position(), kSlideSpeed * timing::delta());
    const Quat rotation = math::rotateTowards(object().rotation(), point.rotation(), kTurnSpeed * timing::delta());
    object().setPose(position, rotation);
    return math::lengthSquared(position - point.position()) < kSamePlace &&
           std::abs(math::dot(math::normalized(rotation), math::normalized(point.rotation()))) > kSameRotation;
}

void DriveVehicle::startClips(const char* state, const char* parameter) {
    m_Animator->setBool(parameter, true);
    m_Animator->play(state, 0);
}

void DriveVehicle::showPhase(const char* parameter, int phase) {
    // Without the rewind, the finished clip would still read 1 or more in the next frame and the
    // new phase would count as played at once.
    m_Animator->seek(0);
    m_Animator->setFloat(parameter, static_cast<float>(phase));
}

// Runs in each seated frame and needs a boarding flag set, for cabin(). It is undone by
// letGoOfWheel(), apart from the vehicle's status, which the caller sets.
void DriveVehicle::takeTheWheel() {
    const VehicleCabin& seat = *cabin();
    Btn_Player_Cam(false);
    _IK_Hand_LR->leftHand = seat.iK_Left;
    _IK_Hand_LR->rightHand = seat.iK_Right;
    _IK_Hand_LR->ikActive = true;

    VehicleCamera& camera = *AIContoller::manager->vehicleCamera;
    camera.cameraSwitchView = seat.cameraViewSetting.cameraViews;
    camera.distance = seat.cameraViewSetting.distance;
    camera.height = seat.cameraViewSetting.height;
    camera.Angle = seat.cameraViewSetting.Angle;
    camera.target = seat.object();
    camera.setEnabled(true);
    m_AIVehicle->vehicleStatus = VehicleStatus::Player;
}

void DriveVehicle::stayInSeat() {
    hide(_Hud);
    m_Animator->setBool("DoorRight", false);
    Btn_Scale(true);
}

void DriveVehicle::letGoOfWheel() {
    AIContoller::manager->vehicleCamera->setEnabled(false);
    _iK_Off();
    show(_Hud);
}

void DriveVehicle::stepOut() {
    gettingOnCar = gettingOnBike = false;
    playerCarStatus = PlayerCarStatus::Idle;
    playerBikeStatus = PlayerBikeStatus::Idle;
    object().setParent(nullptr);
    // Keeps the heading only: angles of 12, 90, 5 become 0, 90, 0, so he stands upright even if
    // the vehicle leaned.
    object().setEulerAngles({0, object().eulerAngles().y, 0});
    ComponentsStatus(true);
}

void DriveVehicle::abandon(const Object& vehicle) {
    // Callers may name any seat or vehicle; unless he is somewhere below it, nothing happens.
    if (!object().isUnder(vehicle)) return;
    // No clip is played here, so he is put at the handle in one move, and the rest of the method
    // resets by hand what the leaving steps would have reset.
    object().setPosition(handleTrigger->position());
    stepOut();
    letGoOfWheel();
    Btn_Scale(false);
    switchPoliceAlert(false);
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    for (const char* parameter : {"DriveCar", "DriveBike", "DoorRight"}) m_Animator->setBool(parameter, false);
    m_Animator->play("Grounded", 0);
    // With touch, this flag is also what wantsIn() reads. Left set, it would send him straight
    // back into the next open zone he stands in.
    gc_krv->Driving_Now = false;
    gc_krv->Btn_Music_Out();
}
