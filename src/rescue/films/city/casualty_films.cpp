/*
 * Plays three casualty films as timed lists of steps, where a step's number is the wait after the
 * step before it. The steps mostly swap one shot for the next by hiding its objects and showing
 * others. Work on an actor's animator or body sits in small methods that the steps call. Each list
 * closes with `doctorAppears` and `buttonAppears`, which bring in the rescuer and the call button.
 */
#include "rescue/films/city/casualty_films.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"

using namespace films;

COMPONENT(DogAttackScene, PoliceFilm) {
    FIELDS(Dog_1, Dog_2, Dog_3, M_1, M_2, M_3, Dog_Sound, Dog2_Cam, Dog3_Cam, Cam, Car_Cam, PoliceCamera, Car_T, Car_1,
           Car_2, Police);
}
COMPONENT(JoggingCutScene, PoliceFilm) { FIELDS(Characters, Cameras); }
COMPONENT(TowerShockScene, PoliceFilm) {
    FIELDS(workerAnim, worker1, worker2, sparkParticles, Cam_M, Cam_Cars, PoliceCars, Police);
}

namespace {

constexpr Vec3 kShockThrow{0, 0, -2.1f};

}  // namespace

// Step T5 raises the scale to 2 after 5+2+2+2+3 = 14 seconds, so the normal speed is set again
// whenever the film is enabled.
void DogAttackScene::onEnable() { timing::setScale(kNormalSpeed); }

void DogAttackScene::onStart() {
    cut({}, {Dog_1, M_1});
    play({
        {5, "T1",
         [this] {
             cut({Dog_1, M_1}, {Dog_2, M_2});
         }},
        {2, "T2", [this] { cut(Dog2_Cam, Cam); }},
        {2, "T3", [this] { cut(Cam, Dog2_Cam); }},
        {2, "T4",
         [this] {
             cut({Dog_2, M_2}, {Dog_3, M_3});
         }},
        {3, "T5",
         [this] {
             timing::setScale(kFastForward);
             cut({Car_T, Dog3_Cam, Dog_Sound}, {Car_1});
         }},
        {3, "T6", [this] { cut(Car_1, Car_2); }},
        {3, "PlayerOn",
         [this] {
             cut({Car_Cam}, {Police, PoliceCamera});
         }},
        doctorAppears(10),
        buttonAppears(3.3f),
    });
}

void JoggingCutScene::onStart() {
    enrol(instance);
    timing::setScale(kFastForward);
    play({
        {0, "Working", [this] { show(Cameras[0]); }},
        {10, "OnCamera", [this] { cut(Cameras[0], Cameras[1]); }},
        {10, "NextCamera", [this] { cut(Cameras[1], Cameras[2]); }},
        {7, "HeartAttack", [this] { collapse(); }},
        {3, "OnHeartCamera", [this] { cut(Cameras[2], Cameras[3]); }},
        callerPhones(3),
        doctorAppears(7),
        buttonAppears(3),
    });
}

// Moves this helper on from stage 1 to stage 2, so it has to come after `collapse`, which would
// put him back to 1. `Characters[2]` is left at his stage.
void JoggingCutScene::SetCharacterAnim() { setChecking(Characters[1], 2); }

// Runs 27 seconds in, while `Cameras[2]` is still on. The cut to `Cameras[3]` follows 3 seconds
// later, so the fall itself is seen from the earlier camera.
void JoggingCutScene::collapse() const {
    setFlag(Characters[0], "HeartAttack", true);
    setChecking(Characters[1], 1);
    setChecking(Characters[2], 1);
}

void TowerShockScene::onCreate() {
    enrol(InsT);
    // Keeps the cars out of the picture until the worker lies on the ground; `OnPoliceCars` shows
    // them with no wait after that swap.
    hide(PoliceCars);
}

void TowerShockScene::onStart() {
    timing::setScale(kNormalSpeed);
    play({
        {9, "OnParticles", [this] { showAll(sparkParticles); }},
        {0.175f, "WorkerAnim", [this] { throwWorker(); }},
        {0.36f, "Worker2", [this] { overturnWorker(); }},
        {1.7f, "Worker3",
         [this] {
             workerAnim->setBool("Fall", false);
             cut({worker1, Cam_M}, {worker2});
         }},
        {0, "OnPoliceCars", [this] { show(PoliceCars); }},
        {15, "PlayerOn", [this] { cut(Cam_Cars, Police); }},
        doctorAppears(5),
        buttonAppears(0.5f),
    });
}

// The whole throw is one jump of 2.1 back along z, not a movement spread over frames. The body is
// added only now, so that physics takes hold of him from the shock onwards and not while he works.
void TowerShockScene::throwWorker() const {
    workerAnim->setBool("Fall", true);
    workerAnim->object().moveBy(kShockThrow);
    workerAnim->object().add<physics::Body>();
}

/// The components of the rotation serve as degrees, which leaves him head down and facing along z.
void TowerShockScene::overturnWorker() const {
    // A unit quaternion's components lie between -1 and 1, so the angles end within one degree of
    // (180, 0, 0). Turned 90 degrees about y, for example, he has y = 0.71 and gets (180, 0.71,
    // 0).
    const Quat rotation = workerAnim->object().rotation();
    workerAnim->object().setEulerAngles({rotation.x + 180, rotation.y, rotation.z});
}
