/*
 * Sets up a stunt level and switches between hero and car. `Check` runs once, reads the stored
 * level and car, and either shows the dive, whose landing calls `StartGame`, or calls it directly.
 * `StartGame` puts the player in the car or on foot, where he may be offered two spare cars.
 * `TransformIntoCar` makes `Stunt_Car` the driven one, so a spare must be chosen before it runs.
 */
#include "rescue/stunt/stunt_manager.h"

#include <algorithm>
#include <array>

#include "platform/kits/car/car.h"
#include "platform/kits/car/chase_camera.h"
#include "platform/physics/body.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "rescue/actors/guide_arrow.h"
#include "rescue/level/choices.h"
#include "shell/helpers/switches.h"

namespace {

constexpr float kSetUpDelay = 1;
// Levels 0 to 9 each belong to exactly one group: these dive levels, the in-car levels or the car
// offers below. `Check` and `StartGame` test them separately, so a level moved to another group
// must leave its old one.
constexpr std::array kDiveLevels{0, 3, 6, 7};
constexpr std::array kInCarLevels{2, 5, 9};
constexpr int kFirstSpareSpot = 10;

/// A spare car, and the one that stands in when the player owns and chose that very car.
struct Spare {
    int car;
    int standIn;

    int beside(int chosen) const { return chosen == car ? standIn : car; }
};

/// A level that offers three cars.
struct CarOffer {
    int level;
    Spare first;
    Spare second;
    int secondSpot;
};

constexpr std::array kCarOffers{CarOffer{1, {1, 0}, {2, 3}, 4}, CarOffer{4, {3, 0}, {4, 5}, 1},
                                CarOffer{8, {4, 0}, {5, 0}, 4}};

}  // namespace

COMPONENT(StuntGameManager, Component) {
    FIELDS(UI, C_LvL, CarNum, Robot, Spider, Player, Pos, Rot, Stunt_Car, C_Tem_1, C_Tem_2, cars, Dumy);
    FIELDS(diving, landing, blockCollider, pickCarText, roboControlles, carControlles, otherBts, carPos);
    FIELDS(sounds, music, car2Pos, car3Pos, respawnPosition, TouCHPaD, time, lvl, Coin);
    OPERATIONS(Check, StartGame, TransformIntoCar, RespawnVehicle, ReverseCamera, ShuffleSound);
    OPERATIONS(HideControlles, ShowControlles, OnRoboControlles, OnCarControlles, T_Arrow);
}

COMPONENT(Stunt_CS, Component) {}

void StuntGameManager::onCreate() {
    hide(UI);
    Player = rescue::chosenHero(Robot, Spider);
    // Set at creation because `Stunt_CS` calls `Check` through it as soon as it starts.
    instance = this;
    RescuerSource::ofStunt = this;
    StuntRun::current = this;
    timing::setScale(1);
    show(TouCHPaD);
    callAfter(kSetUpDelay, &StuntGameManager::Check);
}

void StuntGameManager::Check() {
    // Both the delayed call and `Stunt_CS` arrive here. A second pass would start the level again
    // and put the hero and car back at their start.
    if (setUp_) return;
    setUp_ = true;
    HideControlles();
    C_LvL = rescue::checkedIndex(settings::getInt(keys::kStuntLevel), lvl.count(), "stunt level");
    CarNum = rescue::checkedIndex(settings::getInt(keys::kStuntCar), cars.count(), "stunt car");
    music = C_LvL;
    show(sounds[music]);
    Stunt_Car = cars[CarNum];
    respawnPosition = carPos[C_LvL];
    showAll({lvl[C_LvL], Coin[C_LvL]});
    Player->setLocalScale(math::kOne);
    if (std::ranges::count(kDiveLevels, C_LvL) > 0) {
        show(diving);
    } else {
        StartGame();
    }
}

void StuntGameManager::StartGame() {
    hide(landing);
    Player->setPose(Pos->position(), Rot->rotation());
    Stunt_Car->setPoseOf(*carPos[C_LvL]);
    if (std::ranges::count(kInCarLevels, C_LvL) > 0) {
        TransformIntoCar();
    } else {
        offerSpareCars();
        show(Player);
        T_Arrow(false);
        OnRoboControlles();
    }
    show(UI);
}

void StuntGameManager::offerSpareCars() {
    const auto* offer = std::ranges::find(kCarOffers, C_LvL, &CarOffer::level);
    // Dive levels also come this way and have no offer, so they go on with the chosen car alone.
    if (offer == kCarOffers.end()) return;
    hideAll(Dumy);
    C_Tem_1 = cars[offer->first.beside(CarNum)];
    C_Tem_2 = cars[offer->second.beside(CarNum)];
    car2Pos = carPos[kFirstSpareSpot];
    car3Pos = carPos[offer->secondSpot];
    C_Tem_1->setPoseOf(*car2Pos);
    C_Tem_2->setPoseOf(*car3Pos);
    showAll({C_Tem_1, C_Tem_2, blockCollider, pickCarText, Stunt_Car});
}

void StuntGameManager::TransformIntoCar() {
    if (const Ref<OffParticles> markers = lvl[C_LvL]->get<OffParticles>()) markers->OffThem();
    hideAll({blockCollider, pickCarText});
    Stunt_Car->get<kits::Car>()->makePlayer();
    // A spare car respawns where it was offered. The player's own car matches neither and keeps
    // the level's spot that `Check` set.
    if (Stunt_Car == C_Tem_1) respawnPosition = car2Pos;
    if (Stunt_Car == C_Tem_2) respawnPosition = car3Pos;
    hide(Player);
    show(Stunt_Car);
    OnCarControlles();
}

void StuntGameManager::HideControlles() {
    hideAll(otherBts);
    hideAll(roboControlles);
    hideAll(carControlles);
}

void StuntGameManager::OnRoboControlles() {
    showAll(roboControlles);
    hideAll(carControlles);
    ShowControlles();
}

void StuntGameManager::OnCarControlles() {
    showAll(carControlles);
    hideAll(roboControlles);
    ShowControlles();
    // Set at each boarding, because `Stunt_Car` may have become a spare since the level was set
    // up.
    carControlles[0]->get<kits::ChaseCamera>()->target = Stunt_Car;
}

void StuntGameManager::T_Arrow(bool driving) {
    if (!driving) AmbulanceArrow::pointAt("DrivingCar");
}

void StuntGameManager::RespawnVehicle() {
    const Ref<physics::Body> body = Stunt_Car->get<physics::Body>();
    // Kinematic during the move, so that physics does not drive the car while it is put back. The
    // spot is the start or the last checkpoint that `HeroStunt` recorded.
    body->setKinematic(true);
    Stunt_Car->setPoseOf(*respawnPosition);
    body->setKinematic(false);
}

void StuntGameManager::ReverseCamera() { Stunt_Car->get<kits::Car>()->lookBack = true; }

void StuntGameManager::ShuffleSound() {
    hideAll(sounds);
    // Steps through the tracks in order and wraps: with 10 of them, 9 is followed by 0. The lower
    // limit of 1 keeps the divisor from being zero.
    music = (music + 1) % std::max(sounds.count(), 1);
    show(sounds[music]);
}
