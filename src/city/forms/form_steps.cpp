// The steps from one form to the next, and the chains of them.
#include "city/forms/form_switch.h"
#include "city/forms/skins.h"
#include "platform/physics/queries.h"

namespace {

constexpr float kTankToCarPause = 0.2f;
constexpr float kVehicleRoom = 2.8f;  ///< From the middle of the largest vehicle to its corners.
constexpr int kWallProbes = 8;
constexpr float kArrivalScale = 0.6f;  ///< The size, of its own, at which a form starts to whirl together.

/// By level; later levels start as the hero.
constexpr std::array kFirstForms{Form::Hero, Form::Hero,    Form::Car,       Form::Tank,
                                 Form::Dino, Form::Monster, Form::FlyingCar, Form::Hero};

/// The walking forms cannot right themselves, so only the heading is taken over.
Quat headingOf(const Object& object) { return math::euler(0, object.eulerAngles().y, 0); }

void place(const Ref<Object>& form, const Ref<Object>& at) { form->setPose(at->position(), headingOf(*at)); }

/// A vehicle that appeared half inside a wall would be pressed into the ground and stay there.
void stepClearOfWalls(Object& vehicle) {
    const physics::Filter walls{LayerMask::of({"Building"}), physics::Triggers::Skip};
    for (int probe = 0; probe < kWallProbes; ++probe) {
        // The probes stand 45 degrees apart: probe 2 of 8 points at 360 * 2 / 8 = 90 degrees.
        const Vec3 direction = math::euler(0, 360.0f * static_cast<float>(probe) / kWallProbes, 0) * math::kForward;
        const physics::Hit wall = physics::raycast(vehicle.position() + math::kUp, direction, kVehicleRoom, walls);
        // The difference is never positive, so the vehicle backs away from the wall: one found at
        // 2.0 moves it by 2.0 - 2.8 = -0.8 along the probe. Later probes start from the corrected
        // position.
        if (wall) vehicle.moveBy(direction * (wall.distance - kVehicleRoom));
    }
}

}  // namespace

void FormSwitch::swap(const Ref<Object>& from, Form to) {
    const Ref<Object> form = objectOf(to);
    place(form, from);
    if (to == Form::Car || to == Form::Tank) stepClearOfWalls(*form);
    // This has to come before `my_Player`. When the hero starts a ride, `my_Player` shows his
    // object again as a passenger, and hiding him afterwards would switch that passenger off.
    hide(from);
    my_Player(static_cast<int>(to));
    show(form);
    reshape(*form);
}

void FormSwitch::reshape(const Object& form) const {
    const Ref<TransformGeneric> shape = form.getInChildren<TransformGeneric>();
    // Forms without a `TransformGeneric` among their children keep the skin and size they have.
    if (!shape) return;
    shape->ChangeSkin(wornSkin_);
    shape->object().setLocalScale(Vec3(kArrivalScale));
    shape->UpdateScale(1);
}

void FormSwitch::SetActiveTransformRobot() {
    swap(Spidy, Form::Car);
    PlayAudioClip(TransformToCarSound);
}

void FormSwitch::SetActiveTransformToCar() {
    PlayAudioClip(TransformToCarSound);
    swap(Vehicle, Form::Hero);
    // `swap` has just given the hero the car's heading; this replaces it with the heading of the
    // controller's own object.
    Spidy->setRotation(headingOf(object()));
}

void FormSwitch::VehicleFlyMode(bool flying) {
    // The exchange comes first because it sets `Main_Player`, which `myFly(1)` then hands to the
    // spawner as the object to chase.
    swap(flying ? Vehicle : FlyingVehicle, flying ? Form::FlyingCar : Form::Car);
    myFly(flying ? 1 : 0);
    tellSpawner();
}

void FormSwitch::TransformRobotToTank(bool toTank) {
    PlayAudioClip(TransformToTankSound);
    swap(toTank ? Spidy : Tank, toTank ? Form::Tank : Form::Hero);
    tellSpawner();
}

void FormSwitch::TransformToHelicopter(bool toHelicopter) {
    PlayAudioClip(TransformToHeliSound);
    // Neither direction exchanges any objects here. The way back only turns gravity on again for
    // the body of `Main_Player`.
    if (!toHelicopter) HeliToRobotCameraOnComplete();
    tellSpawner();
}

void FormSwitch::TransformPlayer() {
    if (Vehicle->active()) {
        hide(Vehicle);
    } else if (Spidy->active()) {
        place(Vehicle, Spidy);
        hide(Spidy);
        show(Vehicle);
    }
}

void FormSwitch::transform(Form from, Form to) {
    if (from == to) return;
    const auto isCar = [](Form form) { return form == Form::Car || form == Form::FlyingCar; };
    // The two cars change into each other directly. Any other pair goes through the hero, and a
    // half of the route that starts or ends with him does nothing.
    if (isCar(from) && isCar(to)) return VehicleFlyMode(to == Form::FlyingCar);
    becomeHero(from);
    // The hero stays in play for 0.2 seconds, then the second half runs as a transformation of its
    // own. From tank to flying car there is no such pause.
    if (from == Form::Tank && to == Form::Car) return callAfter(kTankToCarPause, &FormSwitch::mtm_Spidy2Car);
    leaveHero(to);
}

void FormSwitch::becomeHero(Form from) {
    // The order of these tests makes the chain: a flying car first lands as a car, then the next
    // line turns that car into the hero. `leaveHero` mirrors it, taking the car step before the
    // flight.
    if (from == Form::FlyingCar) VehicleFlyMode(false);
    if (from == Form::FlyingCar || from == Form::Car) SetActiveTransformToCar();
    if (from == Form::Tank) TransformRobotToTank(false);
    if (from == Form::Dino) Transform_D_2_Robot();
    if (from == Form::Monster) Transform_Makkdi_2_Spider();
}

void FormSwitch::leaveHero(Form to) {
    if (to == Form::Car || to == Form::FlyingCar) SetActiveTransformRobot();
    if (to == Form::FlyingCar) VehicleFlyMode(true);
    if (to == Form::Tank) TransformRobotToTank(true);
    if (to == Form::Dino) Transform_R_2_Dino();
    if (to == Form::Monster) Transform_Spider_2_Makkdi();
}

void FormSwitch::cycle(Form from, Form to) {
    Btn_Road_Ui(true);
    transform(from, to);
}

List<Ref<Object>> FormSwitch::levelContent() const {
    return {Level_0, Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7};
}

void FormSwitch::_Level_Player(int level) {
    _LevelOff();
    if (level < 0) return;
    // Negative levels have already returned with all content hidden. Level 9 is cut to row 7,
    // which starts as the hero with the content of `Level_7`. The list of first forms and
    // `levelContent` must therefore stay equally long.
    const int row = std::min<int>(level, kFirstForms.size() - 1);
    // The steps start from the hero, so he has to be the form in play when a level is set up.
    // Where the first form is the hero too, nothing changes.
    transform(Form::Hero, kFirstForms.at(row));
    show(levelContent()[row]);
}
