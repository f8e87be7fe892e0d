/*
 * Places the camera for a driven vehicle in one of two ways: dragged round by the mouse, or
 * following behind with optional fixed views. A repeating poll of the vehicle's speed sets flags
 * that the late frame reads for the return routine and the hand-brake button, and it arms the hit
 * box directly. When following, enabling folds the pivot and lens onto the rig, and disabling
 * restores them without moving the lens. `target` must be set before this is enabled, because the
 * vehicle is looked up from it.
 */
#include "openworld/vehicles/vehicle_camera.h"

#include "movement/cameras/free_look.h"
#include "openworld/traffic/driver.h"
#include "openworld/traffic/manager.h"
#include "openworld/vehicles/line_of_sight.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace {

constexpr float kFixedViewResponse = 5;

}  // namespace

COMPONENT(VehicleCamera, Component) {
    FIELDS(Camera_360, aicontoller, target, aivehicle, _Hit_Box, _Active, _Auto_Rot, _AR_SCtn_Active, _AR_S_Check,
           _AR_Speed, _AR_Text, _AR_Speed_Update, _AR_Speed_Min, _AR_Speed_Max, _AR_Speed_Max_Active, _AR_Timer_FT,
           _AR_Timer_Call, _AR_Timer_Current, _AR_Timer_MM_Spd, _AR_Timer_MM_Rot, _HB_KRV, _HB_Val, _HandBeak);
    FIELDS(m_TurnSmoothing, m_TurnSpeed, m_TiltMax, m_TiltMin, m_LookAngle, m_TiltAngle, m_PivotEulers,
           m_PivotTargetRot, m_TransformTargetRot);
    FIELDS(distance, height, Angle, _Auto_Return, _Auto_Return_Timer, AR_Speed, AR_Cam_Allow, AR_Cam_Pivot,
           AR_Cam_Reset, smooth, smooth_active, smooth_min, smooth_max, smooth_timer, Switch, cameraSwitchView,
           lineOfSightMask, yVelocity, xVelocity);
    OPERATIONS(FT_Str, FT_End, Check_Speed, Check_Speed_Hit_Box, Btn_HandBreak, s_set, Cam_Chk, AdjustLineOfSight);
}

void VehicleCamera::onEnable() {
    aivehicle = target->get<AIVehicle>();
    aicontoller->Btn_Active(target);
    _Hit_Box = aivehicle->HitBox;
    hide(_Hit_Box);
    aivehicle->Btn_Ai_Collector(true);
    Check_Speed();
    // Comes after the first poll, which may clear `_Auto_Rot`; the opening swing would otherwise
    // be cancelled at once.
    FT_Str();
    if (!Camera_360) foldRig();
}

void VehicleCamera::onDisable() {
    s_set();
    if (!scenes::unloading()) unfoldRig();
}

// On foot the lens hangs behind a pivot. Following a vehicle places the lens itself, so both collapse onto the rig.
void VehicleCamera::foldRig() {
    if (!AR_Cam_Pivot || AR_Cam_Pivot->childCount() == 0) return;
    const Ref<Object> lens = AR_Cam_Pivot->child(0);
    // The rig takes the lens's pose before the parts are zeroed, so the picture does not jump.
    object().setPoseOf(*lens);
    for (const Ref<Object>& part : {AR_Cam_Pivot, lens}) {
        // The lens goes in last, and `unfoldRig` relies on finding it at the back.
        folded_.push_back({part, part->localPosition(), part->localRotation()});
        part->setLocalPosition(math::kZero);
        part->setLocalRotation(math::kNoRotation);
    }
}

// The lens stays where it is, and the walking camera goes on from there.
void VehicleCamera::unfoldRig() {
    if (folded_.empty()) return;
    // Position and yaw are read first, since the lines below move the rig and its parts.
    const Vec3 lensPosition = object().position();
    const float yaw = object().eulerAngles().y;
    for (const FoldedPart& folded : folded_) {
        folded.part->setLocalPosition(folded.position);
        folded.part->setLocalRotation(folded.rotation);
    }
    object().setEulerAngles({0, yaw, 0});
    // Restoring the offsets pushes the lens away from the rig, so the rig moves back by the
    // difference. If the lens was at height 3 and now stands at 5, the rig goes down by 2.
    object().moveBy(lensPosition - folded_.back().part->position());
    folded_.clear();
    // Without this the walking camera would turn back to the yaw it had before the drive.
    if (const auto walkingCamera = sibling<FreeLookCamnew>()) walkingCamera->m_LookAngle = yaw;
}

void VehicleCamera::s_set() {
    hide(_Hit_Box);
    if (aivehicle) aivehicle->Btn_Ai_Collector(false);
}

void VehicleCamera::FT_Str() {
    _Auto_Rot = true;
    callAfter(_AR_Timer_FT, &VehicleCamera::FT_End);
}

void VehicleCamera::Check_Speed() {
    // Books the next poll before anything can return, so polling goes on even while there is no
    // target.
    callAfter(_AR_Speed_Update, &VehicleCamera::Check_Speed);
    if (!target) return;
    _AR_Speed = static_cast<int>(aivehicle->vehicleSpeed);
    const auto speed = static_cast<float>(_AR_Speed);
    _AR_S_Check = speed >= _AR_Speed_Min;
    // With limits of 20 and 60, a speed of 40 clears `_Auto_Rot` and 70 sets it, while 10 leaves
    // it alone so that the swing from `FT_Str` can run out. The speed was cut to a whole number,
    // so 19.9 counts as 19.
    if (_AR_S_Check) _Auto_Rot = _AR_Speed_Max_Active = speed >= _AR_Speed_Max;
    _AR_Timer_Call = _AR_S_Check ? 0 : 1;
    _AR_Timer_Current = _AR_S_Check && _AR_Speed_Max_Active ? _AR_Timer_MM_Spd : _AR_Timer_MM_Rot;
    Check_Speed_Hit_Box(_AR_S_Check);
}

// Runs from 0 to the count inclusive, as 0 is the following view: three fixed views give 0, 1, 2,
// 3 and then 0.
void VehicleCamera::nextView() { Switch = Switch < cameraSwitchView.count() ? Switch + 1 : 0; }

void VehicleCamera::onFrame() {
    if (input::keyPressed(input::Key::C)) nextView();
}

void VehicleCamera::onLateFrame() {
    Cam_Chk();
    if (_Active && _AR_S_Check && !_Auto_Rot && !_AR_SCtn_Active) startRoutine(AutoReturnCamera());
    Btn_HandBreak();
}

// The flag spans all the waits, so `onLateFrame` cannot start a second routine meanwhile. Each
// timer is read when its wait begins, so a poll can still change the later ones.
Routine VehicleCamera::AutoReturnCamera() {
    _AR_SCtn_Active = true;
    co_await until::seconds(_AR_Timer_Call);
    co_await until::seconds(_AR_Timer_Call);
    co_await until::seconds(_AR_Timer_Current);
    _AR_SCtn_Active = false;
}

void VehicleCamera::Btn_HandBreak() {
    _HB_KRV = static_cast<float>(_AR_Speed) >= _HB_Val;
    setShown(_HandBeak, _HB_KRV);
}

void VehicleCamera::Cam_Chk() {
    if (!Camera_360) {
        follow();
    } else if (timing::scale() >= 1) {
        lookAround();
    }
}

void VehicleCamera::lookAround() {
    const float eased = m_TurnSmoothing * timing::delta();
    // `smooth_active` is set by `follow`, so the view swings back by itself only once that has
    // run.
    if (_Auto_Rot && smooth_active) {
        m_TiltAngle = math::lerpAngle(m_TiltAngle, 0, eased);
        m_LookAngle = math::lerpAngle(m_LookAngle, math::heading(target->forward()), eased);
    } else {
        m_LookAngle += input::axis("Mouse X") * m_TurnSpeed;
        // `m_TiltMin` is given as a positive size: 45 allows a tilt down to -45.
        m_TiltAngle = math::clamp(m_TiltAngle - input::axis("Mouse Y") * m_TurnSpeed, -m_TiltMin, m_TiltMax);
    }
    m_TransformTargetRot = math::euler(0, m_LookAngle, 0);
    m_PivotTargetRot = math::euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);
    // No smoothing means turning all the way at once; a share of 0 would freeze the view. A
    // smoothing of 5 over a frame of 0.02 seconds covers a tenth of what is left.
    const float share = m_TurnSmoothing > 0 ? eased : 1;
    AR_Cam_Pivot->setLocalRotation(math::slerp(AR_Cam_Pivot->localRotation(), m_PivotTargetRot, share));
    object().setLocalRotation(math::slerp(object().localRotation(), m_TransformTargetRot, share));
}

void VehicleCamera::follow() {
    if (_Auto_Return && AR_Cam_Allow) {
        AR_Cam_Pivot->setRotation(AR_Cam_Reset->rotation());
        _Auto_Return = false;
    }
    if (Switch > cameraSwitchView.count()) Switch = 0;
    if (Switch != 0) {
        takeFixedView();
        return;
    }

    const Vec3 present = object().eulerAngles();
    const Vec3 wished = target->eulerAngles();
    const float pitch = math::smoothDampAngle(present.x, wished.x + Angle, xVelocity, smooth, timing::delta());
    const float yaw = math::smoothDampAngle(present.y, wished.y, yVelocity, smooth, timing::delta());
    // The first pass has already been damped with `smooth` as it was set; later frames use
    // `smooth_max`.
    if (!std::exchange(smooth_active, true)) smooth = smooth_max;

    const Quat rotation = math::euler(pitch, yaw, 0);
    const Vec3 above = target->position() + math::kUp * height;
    const Vec3 back = rotation * -math::kForward;
    object().setPose(above + back * AdjustLineOfSight(above, back), rotation);
}

// Jumps to the view's position at once but eases into its direction, with any roll removed.
void VehicleCamera::takeFixedView() {
    const Object& view = *cameraSwitchView[Switch - 1];
    const Quat turned = math::slerp(object().rotation(), view.rotation(), kFixedViewResponse * timing::delta());
    const Vec3 angles = math::eulerAngles(turned);
    object().setPose(view.position(), math::euler(angles.x, angles.y, 0));
}

float VehicleCamera::AdjustLineOfSight(Vec3 origin, Vec3 direction) const {
    return clearDistance(origin, direction, distance, lineOfSightMask);
}
