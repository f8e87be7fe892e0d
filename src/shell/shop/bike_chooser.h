#pragma once

#include "progress/coin_text.h"

namespace ui {
class Button;
}

/// A chooser of four vehicles with keys and a currency of its own.
class CharacterSelection : public Component {
public:
    static inline ClassWide<int> activeObjectIdx;  ///< The vehicle shown.

    Ref<ui::Text> totalEarningTxt;
    Ref<ui::Text> vehiclePrice;
    Ref<Object> playButton;
    Ref<Object> Lock;
    Ref<Object> BuyButton;
    Ref<Object> insuficientCash;
    Ref<Object> SPAWNPOINT;
    List<Ref<Object>> vehicleList;
    List<int> vehiclesPrice;
    bool isLocked = false;
    int vehicleindex = 0;  ///< Where browsing stands; `SelectVehicle` leaves it alone.
    Ref<ui::Button> left;
    Ref<ui::Button> right;
    Ref<Object> Bg;

    // These have no effect.
    Ref<Object> leftButton;
    Ref<Object> rightButton;
    Ref<Object> Target;
    Ref<Object> TargetCamera;
    void MakeLevelInteractable() {}
    void watchVideo() {}

    void NextVehicle() { browse(1); }
    void PreviousVehicle() { browse(-1); }
    void SelectVehicle(int index);
    void Play();
    /// Buys the shown vehicle, or says that the earnings do not suffice.
    void ShowDialogs();
    void Bact_To_MainMenu() { scenes::load("MainMenu"); }
    void Wait() { hide(insuficientCash); }
    /// Works out `isLocked`.
    void setLocks();
    /// Shows the buttons that suit `isLocked`.
    void LockFree();
    void AllBikesOff() { hideAll(vehicleList); }

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void browse(int direction);
    void showVehicle(int index);

    DESCRIBED(CharacterSelection);
};
