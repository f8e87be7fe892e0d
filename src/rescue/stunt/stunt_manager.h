#pragma once

#include "movement/rescuer_source.h"
#include "platform/core/component.h"
#include "rescue/level/stunt_run.h"

/// Sets a stunt level up and decides how it starts: after a dive, with a choice of three cars, or in the car.
class StuntGameManager : public Component, public RescuerSource, public StuntRun {
public:
    static inline Ref<StuntGameManager> instance;

    Ref<Object> UI;
    int C_LvL = 0;
    int CarNum = 0;
    Ref<Object> Robot;
    Ref<Object> Spider;
    Ref<Object> Player;  ///< The chosen one of the two.
    Ref<Object> Pos;     ///< Give the hero's start position and rotation.
    Ref<Object> Rot;
    Ref<Object> Stunt_Car;  ///< The chosen car, or the spare one that was taken.
    Ref<Object> C_Tem_1;    ///< The spare cars of a level that offers three.
    Ref<Object> C_Tem_2;
    List<Ref<Object>> cars;
    List<Ref<Object>> Dumy;  ///< Show cars, which make way when three are offered.
    Ref<Object> diving;
    Ref<Object> landing;
    Ref<Object> blockCollider;  ///< Bars the track until a car is taken.
    Ref<Object> pickCarText;
    List<Ref<Object>> roboControlles;
    List<Ref<Object>> carControlles;  ///< The first carries the chase camera.
    List<Ref<Object>> otherBts;       ///< The buttons that show both on foot and in the car.
    List<Ref<Object>> carPos;         ///< The cars' spots by level, then that of the first spare car.
    List<Ref<Object>> sounds;         ///< The music by level; `music` is the one that plays.
    int music = 0;
    Ref<Object> car2Pos;
    Ref<Object> car3Pos;
    Ref<Object> respawnPosition;
    Ref<Object> TouCHPaD;
    float time = 0;  ///< Where the clock starts.
    List<Ref<Object>> lvl;
    List<Ref<Object>> Coin;

    void Check();
    void StartGame();
    void TransformIntoCar();
    void HideControlles();
    void ShowControlles() { showAll(otherBts); }
    void OnRoboControlles();
    void OnCarControlles();
    /// Without `driving`, points the guide arrow at the car.
    void T_Arrow(bool driving);
    void RespawnVehicle();
    void ReverseCamera();
    void ShuffleSound();

    Ref<Object> rescuer() const override { return Player; }
    Ref<Object> touchPad() const override { return TouCHPaD; }
    int level() const override { return C_LvL; }
    Ref<Object> car() const override { return Stunt_Car; }
    float clockStart() const override { return time; }
    void chooseSpareCar(int number) override { Stunt_Car = number == 1 ? C_Tem_1 : C_Tem_2; }
    void boardAfter(float seconds) override { callAfter(seconds, &StuntGameManager::TransformIntoCar); }

private:
    void onCreate() override;
    void offerSpareCars();

    bool setUp_ = false;  ///< The level is set up once, by whichever of the delayed call and `Stunt_CS` comes first.

    DESCRIBED(StuntGameManager);
};

/// Sets the stunt level up when it starts, unless the manager has already done so.
class Stunt_CS : public Component {
    void onStart() override { StuntGameManager::instance->Check(); }

    DESCRIBED(Stunt_CS);
};
