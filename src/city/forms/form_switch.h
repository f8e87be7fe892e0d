#pragma once

#include "platform/core/component.h"

namespace audio {
class Sound;
class Source;
}  // namespace audio
namespace kits {
class Traffic;
}
namespace ui {
class Canvas;
}
class EnemiesSpawner;
class TankMiniController;

/// The hero's forms, by the numbers that `FormSwitch::my_Player` takes.
enum class Form { Hero, Car, FlyingCar, Tank, Dino, Helicopter, Monster };

/// The half of the city's controller that turns the hero into his other forms. Exactly one is in play; inside any
/// other the hero's object rides along, so that whatever chases him finds that form.
class FormSwitch : public Component {
public:
    // The forms: hero, car, flying car, tank, dinosaur, helicopter and spider monster.
    Ref<Object> Spidy, Vehicle, FlyingVehicle, Tank, Dino, Helicoper, Makkdi;
    // Their controls.
    Ref<Object> Ui_C_Robot, Ui_C_Car, Ui_C_FlyCar, Ui_C_Tank, Ui_C_Dino, Ui_C_Heli, Ui_C_Makkdi;
    Ref<Object> U_Car;  ///< What only the car shows of the driving controls.
    Ref<Object> U_Tank;
    // Their cameras.
    Ref<Object> Cam_Robot, Cam_Car, Cam_FlyCar, Cam_Tank, Cam_Dino, Cam_Helicopter, Cam_Makkdi;
    // What they show at the health bar.
    List<Ref<Object>> Hp_Spidy, Hp_Vehicle, Hp_FlyingVehicle, Hp_Tank, Hp_Dino, Hp_Helicoper, Hp_Makkdi;
    // The roadside points that lead to them.
    Ref<Object> R_Spidy, R_Vehicle, R_FlyingVehicle, R_Tank, R_Dino, R_Helicoper, R_Makkdi;
    // Which of them is in play.
    bool is_Sdy = false, is_Car = false, is_Flying_Car = false, is_Tank = false, is_Dino = false;
    bool is_Helicopter = false, is_Mkd = false;
    Ref<Object> Main_Player;

    bool isFlyMode = false;   ///< The hero flies.
    bool is_Sdy_G_F = false;  ///< Always the same as `isFlyMode`.
    Ref<Object> _Fly_Off;     ///< The flight button before its first use.
    Ref<Object> _Fly_On;      ///< The flight button after it.

    bool Chk_In_Out = false;  ///< The hero rides inside another form.
    float Time_in_out = 0;    ///< Seconds until he is put in his seat.
    List<Ref<Object>> InOut;  ///< Hidden while he rides.
    bool IO = false;          ///< His own components are switched off for the ride.

    List<Ref<ui::Canvas>> Control_Panel;
    bool Chk_Canves = true;  ///< The controls show.
    bool Need_Stop = false;  ///< Roadside points show their stop sign.

    int my_GameLevel = 0;   ///< From 0.
    int Player_Demage = 0;  ///< Points and coins for a kill.
    /// Each level's own content; the last serves all later levels.
    Ref<Object> Level_0, Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7;

    Ref<EnemiesSpawner> enemy_Ref;
    Ref<kits::Traffic> traffic_Ref;
    Ref<TankMiniController> tankController;
    Ref<audio::Source> Music_General;  ///< Plays the game's one-shot sounds.
    Shared<audio::Sound> TransformToCarSound, TransformToTankSound, TransformToHeliSound;

    bool isAirborneForm() const { return isFlyMode || is_Flying_Car || is_Helicopter; }
    /// The forms that cars in the traffic shoot at.
    bool isGroundForm() const { return is_Sdy || is_Dino || is_Tank || is_Car; }
    void PlayAudioClip(const Shared<audio::Sound>& clip);

    /// Gives the controls, the camera and the health bar to a form. It shows and places nothing.
    void my_Player(int form);
    /// Runs the steps that lead from one form to another, by way of the hero where need be.
    void transform(Form from, Form to);

    // The steps.
    /// Hero to car.
    void SetActiveTransformRobot();
    /// Car to hero.
    void SetActiveTransformToCar();
    void VehicleFlyMode(bool flying);
    void TransformRobotToTank(bool toTank);
    void Transform_R_2_Dino() { swap(Spidy, Form::Dino); }
    void Transform_D_2_Robot() { swap(Dino, Form::Hero); }
    void Transform_Spider_2_Makkdi() { swap(Spidy, Form::Monster); }
    void Transform_Makkdi_2_Spider() { swap(Makkdi, Form::Hero); }
    void TransformToHelicopter(bool toHelicopter);
    /// Exchanges the hero and the car, and leaves the controls as they are.
    void TransformPlayer();

    // The chains, named after the forms that they pass through.
    void mtm_Spidy2Car() { transform(Form::Hero, Form::Car); }
    void mtm_Spidy2Car2FlyCar() { transform(Form::Hero, Form::FlyingCar); }
    void mtm_Spidy2Tank() { transform(Form::Hero, Form::Tank); }
    void mtm_Spidy2Dino() { transform(Form::Hero, Form::Dino); }
    void mtm_Spidy2Makkdi() { transform(Form::Hero, Form::Monster); }
    void mtm_Makkdi2Spidy2Dino() { transform(Form::Monster, Form::Dino); }
    void mtm_Makkdi2Spidy2Car() { transform(Form::Monster, Form::Car); }
    void mtm_Makkdi2Spidy2Car2FlyCar() { transform(Form::Monster, Form::FlyingCar); }
    void mtm_Makkdi2Spider2Tank() { transform(Form::Monster, Form::Tank); }
    void mtm_Dino2Spidy() { transform(Form::Dino, Form::Hero); }
    void mtm_Dino2Spidy2Car() { transform(Form::Dino, Form::Car); }
    void mtm_Dino2Spidy2Car2CarFly() { transform(Form::Dino, Form::FlyingCar); }
    void mtm_Dino2Spidy2Tank() { transform(Form::Dino, Form::Tank); }
    void mtm_Dino2Spidy2Makkdi() { transform(Form::Dino, Form::Monster); }
    void mtm_Car2Spidy() { transform(Form::Car, Form::Hero); }
    void mtm_Car2FlyCar() { transform(Form::Car, Form::FlyingCar); }
    void mtm_Car2Spidy2Tank() { transform(Form::Car, Form::Tank); }
    void mtm_Car2Spidy2Dino() { transform(Form::Car, Form::Dino); }
    void mtm_Car2Spidy2Makkdi() { transform(Form::Car, Form::Monster); }
    void mtm_CarFly2Car() { transform(Form::FlyingCar, Form::Car); }
    void mtm_CarFly2Car2Spidy() { transform(Form::FlyingCar, Form::Hero); }
    void mtm_CarFly2Car2Spidy2Tank() { transform(Form::FlyingCar, Form::Tank); }
    void mtm_CarFly2Car2Spidy2Dino() { transform(Form::FlyingCar, Form::Dino); }
    void mtm_CarFly2Car2Spidy2Makkdi() { transform(Form::FlyingCar, Form::Monster); }
    void mtm_Tank2Spidy() { transform(Form::Tank, Form::Hero); }
    void mtm_Tank2Spidy2Car() { transform(Form::Tank, Form::Car); }
    void mtm_Tank2Spidy2Car2CarFly() { transform(Form::Tank, Form::FlyingCar); }
    void mtm_Tank2Spidy2Dino() { transform(Form::Tank, Form::Dino); }
    void mtm_Tank2Spidy2Makkdi() { transform(Form::Tank, Form::Monster); }

    // The cycle buttons.
    void Btn_S2Car() { cycle(Form::Hero, Form::Car); }
    void Btn_C2Tank() { cycle(Form::Car, Form::Tank); }
    void Btn_T2Dino() { cycle(Form::Tank, Form::Dino); }
    void Btn_D2Makkdi() { cycle(Form::Dino, Form::Monster); }
    void Btn_M2CarFly() { cycle(Form::Monster, Form::FlyingCar); }
    void Btn_Cf2Spider() { cycle(Form::FlyingCar, Form::Hero); }

    /// Toggles the hero's flight.
    void Btn_Fly_Active();
    void Btn_Sg2Sf();
    void Btn_Sg2Sf_Off() { hideAll({_Fly_Off, _Fly_On}); }
    /// Shows or hides the controls.
    void Btn_Road_Ui(bool shown);

    /// Takes a level's first form and shows its content.
    void _Level_Player(int level);
    void _LevelOff() { hideAll(levelContent()); }

    /// 1 sends the enemies into the air after the form in play, 0 back to the ground.
    void myFly(int flying);
    /// Switches the hero's own components off for a ride, or on again.
    void inoutCall(bool riding);
    void ChangeTankCamera();
    void TPm_RJ_true() { setHeroJumping(true); }
    void TPm_RJ_false() { setHeroJumping(false); }
    void TPm_RJ_RollGame();
    void HeliToRobotCameraOnComplete();

    // Content may call these; they have no effect.
    void mtm_Spidy2Spidy() {}
    void mtm_Makkdi2Makkdi() {}
    void mtm_Dino2Dino() {}
    void mtm_Car2Car() {}
    void mtm_CarFly2CarFly() {}
    void mtm_Tank2Tank() {}
    void mtm_Spidy2Helicopter() {}
    void RobotToHeliCameraOnComplete() {}
    void RobotToTankOnCompleted() {}
    void TankToRobotOnCompleted() {}
    void OnCompleteRobotTransformation() {}
    void Trans_Car_2_Fly() {}
    void Trans_FlyCar_2_Car() {}

protected:
    int wornSkin_ = 0;  ///< The skin that the level dressed the forms in.

private:
    /// Puts a form where another stands, and hides that one.
    void swap(const Ref<Object>& from, Form to);
    /// Dresses a form that has just been shown in the level's skin, and lets it grow to its size.
    void reshape(const Object& form) const;
    void becomeHero(Form from);
    void leaveHero(Form to);
    void cycle(Form from, Form to);
    void seatHero();
    void PR_Reset();
    void setHeroFlying(bool flying);
    void setHeroJumping(bool jumping);
    void tellSpawner();
    /// Has the enemy spawner measure from the form, unless its reference is an anchor of its own.
    void chaseWithSpawner(const Ref<Object>& form);
    Ref<Object> objectOf(Form form) const;
    List<Ref<Object>> levelContent() const;

    DESCRIBED(FormSwitch);
};
