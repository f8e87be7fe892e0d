/*
 * Plays the closing scenes as chains of timed steps, each arming the next with callAfter. On
 * creation the HUD and the cameras of play go off, near the end the chosen hero dances, and finish
 * hands over to the win panel. The hospital scene first parks the rescuer and the ambulance, so
 * the game manager, its ambulance and a tagged vehicle must exist by the time it starts.
 */
#include "rescue/results/end_sequences.h"

#include "movement/behaviours/aim_behaviour.h"
#include "movement/behaviours/basic_behaviour.h"
#include "movement/behaviours/flight_behaviour.h"
#include "movement/behaviours/move_behaviour.h"
#include "movement/hand_ik.h"
#include "platform/animation/animator.h"
#include "platform/ui/canvas.h"
#include "rescue/actors/ambulance.h"
#include "rescue/actors/rescuer.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"
#include "rescue/markers/map_markers.h"
#include "rescue/markers/skins.h"
#include "rescue/results/ui_handler.h"

namespace {

constexpr int kAmbulanceLightsChild = 3;
constexpr float kDanceSeconds = 10;

/// Disables those of the components that the object has.
template <class... Kinds>
void disable(const Object& object) {
    for (const Ref<Component>& component : {Ref<Component>(object.get<Kinds>())...}) {
        if (component) component->setEnabled(false);
    }
}

}  // namespace

COMPONENT(EndSequence, Component) { FIELDS(Cam, Uiothr, Robot, Spider, Audio, Dance); }

void EndSequence::onCreate() {
    Uiothr->setEnabled(false);
    hideAll(Cam);
}

void EndSequence::finish() {
    Ui_Handler::instance->Level_Done();
    hide(object());
}

COMPONENT(End_Scene, EndSequence) {
    FIELDS(Player, D_Robot, D_Spider, CCTV, Ro_Pos, Amb_Pos, WW_Amb, Doctor_Comeing_1, Doctor_Comeing_2, Doctor_Trolly,
           Cam_Trolly, Doctor_Talk, Firework);
    OPERATIONS(DrC1, DrC2, Tly, Telk, Cammmm, AmC, Dancccc, Endd);
}

void End_Scene::onCreate() {
    Player = rescue::chosenHero(Robot, Spider);
    Dance = rescue::chosenHero(D_Robot, D_Spider);
    // The wide camera comes on before the base class hides the cameras of play, so the view passes
    // over without a gap.
    show(CCTV);
    EndSequence::onCreate();
}

void End_Scene::onStart() {
    placeRescuer();
    placeAmbulance();
    // The steps follow at 3, 5, 9, 12, 16, 21 and 23 seconds, and Endd at 33. Changing one delay
    // shifts everything after it.
    callAfter(3, &End_Scene::DrC1);
}

void End_Scene::placeRescuer() {
    Player->setPoseOf(*Ro_Pos);
    // Done before the rescuer is shown, so that no behaviour moves it off its spot.
    // AssignMapTarget and AssT_Sm act on being enabled, and would otherwise move the map or change
    // the skin again.
    disable<BasicBehaviour, MoveBehaviour, AimBehaviourBasic, FlyBehaviour, IKHandler, AssignMapTarget, AssT_Sm,
            RoboOD>(*Player);
    show(Player);
    RoboOD::showDriver(false);
    hide(Player->get<RobotController>()->Arrow);
}

void End_Scene::placeAmbulance() {
    GameManager& game = *GameManager::instance;
    // Applies only if the flying ambulance exists and is showing. It is put away before the tag
    // search below picks the vehicle to park.
    if (WW_Amb && WW_Amb->active()) {
        hide(WW_Amb);
        game.On_End_Amb();
    }
    const Ref<Object> ambulance = scenes::findWithTag("Vehicle");
    ambulance->setPoseOf(*Amb_Pos);
    hide(ambulance->child(kAmbulanceLightsChild));
    game.ambulance()->Ennnd();
    game.Enddd();
}

void End_Scene::DrC1() {
    show(Doctor_Comeing_1);
    callAfter(2, &End_Scene::DrC2);
}

void End_Scene::DrC2() {
    show(Doctor_Comeing_2);
    callAfter(4, &End_Scene::Tly);
}

void End_Scene::Tly() {
    showAll({Doctor_Trolly, Cam_Trolly});
    hide(CCTV);
    callAfter(3, &End_Scene::Telk);
}

void End_Scene::Telk() {
    hideAll({Doctor_Comeing_1, Doctor_Comeing_2});
    show(Doctor_Talk);
    callAfter(4, &End_Scene::Cammmm);
}

void End_Scene::Cammmm() {
    GameManager::instance->Okk();
    hide(Cam_Trolly);
    show(CCTV);
    callAfter(5, &End_Scene::AmC);
}

void End_Scene::AmC() {
    GameManager::instance->ambulance()->Okkkk();
    // The animator has to be disabled in the scene beforehand, or the camera's move would begin
    // before this step.
    CCTV->get<anim::Animator>()->setEnabled(true);
    show(Audio);
    callAfter(2, &End_Scene::Dancccc);
}

void End_Scene::Dancccc() {
    // The dancer is a separate figure, so the rescuer goes before its double appears.
    hide(Player);
    showAll({Firework, Dance});
    callAfter(kDanceSeconds, &End_Scene::Endd);
}

COMPONENT(End_Last, EndSequence) { OPERATIONS(dan, End); }

// Picks the dancer from the base class's heroes, as this sequence has no separate dancing ones.
// The music starts after 2 seconds and the end comes after 2 + 10 = 12.
void End_Last::onStart() {
    Dance = rescue::chosenHero(Robot, Spider);
    show(Dance);
    callAfter(2, &End_Last::dan);
}

void End_Last::dan() {
    show(Audio);
    callAfter(kDanceSeconds, &End_Last::End);
}
