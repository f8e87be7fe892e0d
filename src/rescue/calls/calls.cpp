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

/// Defines a call component from the fields of its `PhoneCall::Plan`.
#define PHONE_CALL(Class, ...)                               \
    class Class : public PhoneCall {                         \
        Plan plan() const override { return {__VA_ARGS__}; } \
        DESCRIBED(Class);                                    \
    };                                                       \
    COMPONENT(Class, PhoneCall) {}

// Those that ask for the skip themselves.
PHONE_CALL(AttendCall2, CutScene2::instance, Speed::Kept, 2, 10, 2.4f, Instruction::First)
PHONE_CALL(AttendCall_Accident, CS_Car_Accident::instance, Speed::Reset, 2, 10, 4)
PHONE_CALL(AttendCall_Cat, CatAccidentScene::instance, Speed::Kept, 2, 10, 4)
PHONE_CALL(AttendCall_DogAttack, DogAttackScene::instance, Speed::Kept, 2, 10, 2.4f)
PHONE_CALL(AttendCall_HeliCopter, CutScene_HeliCopter::instance, Speed::Kept, 2, 10, 2.4f, Instruction::First)
PHONE_CALL(AttendCall_Jogging, JoggingCutScene::instance, Speed::Kept, 2, 10, 4, Instruction::Last)
PHONE_CALL(AttendCall_TruckBlast, TruckBlast_CutS::instance, Speed::Kept, 2, 10, 4, Instruction::Last)

// Those that leave the end to their film.
PHONE_CALL(AttendCall_AniShoot, AnimalShootScene::InsT, Speed::Reset, 2, 5)
PHONE_CALL(AttendCall_BearAcc, BearAccidentScene::instance, Speed::Reset, 2, 10)
PHONE_CALL(AttendCall_BeariLL, CutSceneBeariLL::InsT, Speed::Reset, 4, 5)
PHONE_CALL(AttendCall_CrocoEle, CrocoAccidentScene::InsT, Speed::Reset, 2, 5)
PHONE_CALL(AttendCall_Fire, CutScene_Fire::InsT, Speed::Kept, 2, 5)
PHONE_CALL(AttendCall_GazelleForget, GazelleForget::InsT, Speed::Reset, 2, 9)
PHONE_CALL(AttendCall_Jet, BombAttackScene::InsT, Speed::Reset, 2, 5)
PHONE_CALL(AttendCall_Sheep, SheepStuck::InsT, Speed::Reset, 2, 7)
PHONE_CALL(AttendCall_TigerAtkHerun, TigerAtkHerun::InsT, Speed::Reset, 4, 5)
PHONE_CALL(AttendCall_TigeriLL, CutSceneTigeriLL::InsT, Speed::Reset, 4, 5)
PHONE_CALL(AttendCall_Tower, TowerShockScene::InsT, Speed::Kept, 2, 5)
PHONE_CALL(AttendCall_TvsL, TigerLionFight::InsT, Speed::Reset, 4, 6)
PHONE_CALL(AttendCall_ZebraiLL, CutSceneZebraiLL::InsT, Speed::Reset, 4, 5)

/// The call of the shooting, which has no single instance. Disabling it ends the call.
class AttendCall_Shooting : public PhoneCall {
    Plan plan() const override { return {scenes::findFirst<Shooting>(), Speed::Kept, 2, 10, 4, Instruction::Last}; }
    void onDisable() override { stopAllRoutines(); }

    DESCRIBED(AttendCall_Shooting);
};
COMPONENT(AttendCall_Shooting, PhoneCall) {}
