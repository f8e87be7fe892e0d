// The call of each film. They differ only in their plans.

#include "rescue/calls/phone_call.h"
#include "rescue/films/animals/accident_films.h"
#include "rescue/films/animals/sick_films.h"
#include "rescue/films/animals/tiger_films.h"
#include "rescue/films/animals/zoo_films.h"
#include "rescue/films/city/casualty_films.h"
#include "rescue/films/city/fire_films.h"
#include "rescue/films/city/road_films.h"
#include "rescue/films/city/shooting.h"

// Those that ask for the skip themselves.

/// The call of `CutScene2`.
class AttendCall2 : public PhoneCall {
    Plan plan() const override { return {CutScene2::instance, Speed::Kept, 2, 10, 2.4f, Instruction::First}; }
    DESCRIBED(AttendCall2);
};
COMPONENT(AttendCall2, PhoneCall) {}

/// The call of the car accident.
class AttendCall_Accident : public PhoneCall {
    Plan plan() const override { return {CS_Car_Accident::instance, Speed::Reset, 2, 10, 4}; }
    DESCRIBED(AttendCall_Accident);
};
COMPONENT(AttendCall_Accident, PhoneCall) {}

/// The call of the cat's accident.
class AttendCall_Cat : public PhoneCall {
    Plan plan() const override { return {CatAccidentScene::instance, Speed::Kept, 2, 10, 4}; }
    DESCRIBED(AttendCall_Cat);
};
COMPONENT(AttendCall_Cat, PhoneCall) {}

/// The call of the dog's attack.
class AttendCall_DogAttack : public PhoneCall {
    Plan plan() const override { return {DogAttackScene::instance, Speed::Kept, 2, 10, 2.4f}; }
    DESCRIBED(AttendCall_DogAttack);
};
COMPONENT(AttendCall_DogAttack, PhoneCall) {}

/// The call of the helicopter's crash.
class AttendCall_HeliCopter : public PhoneCall {
    Plan plan() const override { return {CutScene_HeliCopter::instance, Speed::Kept, 2, 10, 2.4f, Instruction::First}; }
    DESCRIBED(AttendCall_HeliCopter);
};
COMPONENT(AttendCall_HeliCopter, PhoneCall) {}

/// The call of the jogger's collapse.
class AttendCall_Jogging : public PhoneCall {
    Plan plan() const override { return {JoggingCutScene::instance, Speed::Kept, 2, 10, 4, Instruction::Last}; }
    DESCRIBED(AttendCall_Jogging);
};
COMPONENT(AttendCall_Jogging, PhoneCall) {}

/// The call of the truck's blast.
class AttendCall_TruckBlast : public PhoneCall {
    Plan plan() const override { return {TruckBlast_CutS::instance, Speed::Kept, 2, 10, 4, Instruction::Last}; }
    DESCRIBED(AttendCall_TruckBlast);
};
COMPONENT(AttendCall_TruckBlast, PhoneCall) {}

// Those that leave the end to their film.

/// The call of the shot animal.
class AttendCall_AniShoot : public PhoneCall {
    Plan plan() const override { return {AnimalShootScene::InsT, Speed::Reset, 2, 5}; }
    DESCRIBED(AttendCall_AniShoot);
};
COMPONENT(AttendCall_AniShoot, PhoneCall) {}

/// The call of the bear's accident.
class AttendCall_BearAcc : public PhoneCall {
    Plan plan() const override { return {BearAccidentScene::instance, Speed::Reset, 2, 10}; }
    DESCRIBED(AttendCall_BearAcc);
};
COMPONENT(AttendCall_BearAcc, PhoneCall) {}

/// The call of the sick bear.
class AttendCall_BeariLL : public PhoneCall {
    Plan plan() const override { return {CutSceneBeariLL::InsT, Speed::Reset, 4, 5}; }
    DESCRIBED(AttendCall_BeariLL);
};
COMPONENT(AttendCall_BeariLL, PhoneCall) {}

/// The call of the crocodile and the elephant.
class AttendCall_CrocoEle : public PhoneCall {
    Plan plan() const override { return {CrocoAccidentScene::InsT, Speed::Reset, 2, 5}; }
    DESCRIBED(AttendCall_CrocoEle);
};
COMPONENT(AttendCall_CrocoEle, PhoneCall) {}

/// The call of the fire.
class AttendCall_Fire : public PhoneCall {
    Plan plan() const override { return {CutScene_Fire::InsT, Speed::Kept, 2, 5}; }
    DESCRIBED(AttendCall_Fire);
};
COMPONENT(AttendCall_Fire, PhoneCall) {}

/// The call of the gazelle.
class AttendCall_GazelleForget : public PhoneCall {
    Plan plan() const override { return {GazelleForget::InsT, Speed::Reset, 2, 9}; }
    DESCRIBED(AttendCall_GazelleForget);
};
COMPONENT(AttendCall_GazelleForget, PhoneCall) {}

/// The call of the jet's attack.
class AttendCall_Jet : public PhoneCall {
    Plan plan() const override { return {BombAttackScene::InsT, Speed::Reset, 2, 5}; }
    DESCRIBED(AttendCall_Jet);
};
COMPONENT(AttendCall_Jet, PhoneCall) {}

/// The call of the stuck sheep.
class AttendCall_Sheep : public PhoneCall {
    Plan plan() const override { return {SheepStuck::InsT, Speed::Reset, 2, 7}; }
    DESCRIBED(AttendCall_Sheep);
};
COMPONENT(AttendCall_Sheep, PhoneCall) {}

/// The call of the tiger's attack.
class AttendCall_TigerAtkHerun : public PhoneCall {
    Plan plan() const override { return {TigerAtkHerun::InsT, Speed::Reset, 4, 5}; }
    DESCRIBED(AttendCall_TigerAtkHerun);
};
COMPONENT(AttendCall_TigerAtkHerun, PhoneCall) {}

/// The call of the sick tiger.
class AttendCall_TigeriLL : public PhoneCall {
    Plan plan() const override { return {CutSceneTigeriLL::InsT, Speed::Reset, 4, 5}; }
    DESCRIBED(AttendCall_TigeriLL);
};
COMPONENT(AttendCall_TigeriLL, PhoneCall) {}

/// The call of the shock on the pylon.
class AttendCall_Tower : public PhoneCall {
    Plan plan() const override { return {TowerShockScene::InsT, Speed::Kept, 2, 5}; }
    DESCRIBED(AttendCall_Tower);
};
COMPONENT(AttendCall_Tower, PhoneCall) {}

/// The call of the tiger's fight with the lion.
class AttendCall_TvsL : public PhoneCall {
    Plan plan() const override { return {TigerLionFight::InsT, Speed::Reset, 4, 6}; }
    DESCRIBED(AttendCall_TvsL);
};
COMPONENT(AttendCall_TvsL, PhoneCall) {}

/// The call of the sick zebra.
class AttendCall_ZebraiLL : public PhoneCall {
    Plan plan() const override { return {CutSceneZebraiLL::InsT, Speed::Reset, 4, 5}; }
    DESCRIBED(AttendCall_ZebraiLL);
};
COMPONENT(AttendCall_ZebraiLL, PhoneCall) {}

/// The call of the shooting, which has no single instance. Disabling it ends the call.
class AttendCall_Shooting : public PhoneCall {
    Plan plan() const override { return {scenes::findFirst<Shooting>(), Speed::Kept, 2, 10, 4, Instruction::Last}; }
    void onDisable() override { stopAllRoutines(); }

    DESCRIBED(AttendCall_Shooting);
};
COMPONENT(AttendCall_Shooting, PhoneCall) {}
