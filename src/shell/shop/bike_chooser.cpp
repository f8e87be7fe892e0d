/*
 * Runs a vehicle chooser whose earnings and ownership live in the settings. Browsing and direct
 * selection both end in showVehicle, which sets the class-wide index that the lock and the
 * purchase go by. A purchase only writes settings; the frame update then rereads them and brings
 * the total, the lock and the buttons up to date.
 */
#include "shell/shop/bike_chooser.h"

#include "platform/audio/listener.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"

namespace {

constexpr auto kEarnings = "TotalEarning";
constexpr std::array kOwnedKeys{"Character1", "Character2", "Character3", "Character4"};
constexpr float kLowCashSeconds = 4;

bool hasKey(int vehicle) { return vehicle >= 0 && vehicle < std::ssize(kOwnedKeys); }
// The key check must come first: it keeps the array lookup in range.
bool owns(int vehicle) { return hasKey(vehicle) && settings::getInt(kOwnedKeys.at(vehicle)) == 1; }

}  // namespace

COMPONENT(CharacterSelection, Component) {
    FIELDS(totalEarningTxt, vehiclePrice, playButton, Lock, BuyButton, insuficientCash, leftButton, rightButton);
    FIELDS(SPAWNPOINT, vehicleList, vehiclesPrice, Target, TargetCamera, isLocked, vehicleindex, left, right, Bg);
    OPERATIONS(NextVehicle, PreviousVehicle, SelectVehicle, Play, ShowDialogs, Bact_To_MainMenu, Wait, setLocks);
    OPERATIONS(LockFree, AllBikesOff, MakeLevelInteractable, watchVideo);
}

void CharacterSelection::onCreate() {
    settings::setInt("Check_PB", 0);
    AllBikesOff();
    // The first vehicle is granted at each creation, so there is always one to play with.
    settings::setInt(kOwnedKeys.front(), 1);
}

void CharacterSelection::onEnable() { show(Bg); }

void CharacterSelection::onStart() {
    audio::setListenerVolume(1);
    timing::setScale(1);
    isLocked = false;
}

void CharacterSelection::onFrame() {
    // Each arrow goes dead at its end of the list, so the wrap in browse is not reached through a
    // disabled arrow.
    left->interactable = !vehicleList[0]->active();
    right->interactable = !vehicleList.back()->active();
    LockFree();
    coins::show(totalEarningTxt, settings::getInt(kEarnings));
    setLocks();
}

void CharacterSelection::LockFree() {
    setShown(Lock, isLocked);
    setShown(BuyButton, isLocked);
    setShown(playButton, !isLocked);
}

// An index without a key counts as not owned, and so stays locked.
void CharacterSelection::setLocks() { isLocked = !owns(activeObjectIdx); }

void CharacterSelection::browse(int direction) {
    if (vehicleList.empty()) return;
    // Adding the count keeps the sum from going negative: with four vehicles, stepping back from 0
    // gives (0 - 1 + 4) % 4 = 3.
    vehicleindex = (vehicleindex + direction + vehicleList.count()) % vehicleList.count();
    showVehicle(vehicleindex);
}

void CharacterSelection::SelectVehicle(int index) {
    // Only a direct selection moves the model to the spawn point; browsing shows each where it
    // stands.
    vehicleList[index]->setPosition(SPAWNPOINT->position());
    showVehicle(index);
}

void CharacterSelection::showVehicle(int index) {
    activeObjectIdx = index;
    showOnly(vehicleList, index);
    coins::show(vehiclePrice, vehiclesPrice[index]);
}

void CharacterSelection::Play() {
    if (isLocked) {
        ShowDialogs();
    } else {
        scenes::load("BikeSelection");
    }
}

void CharacterSelection::ShowDialogs() {
    const int vehicle = activeObjectIdx;
    const int earnings = settings::getInt(kEarnings);
    // The price is read last, once the index is known to have a key and the vehicle is not yet
    // owned.
    if (hasKey(vehicle) && !owns(vehicle) && earnings >= vehiclesPrice[vehicle]) {
        settings::setInt(kEarnings, earnings - vehiclesPrice[vehicle]);
        settings::setInt(kOwnedKeys.at(vehicle), 1);
    } else {
        show(insuficientCash);
        callAfter(kLowCashSeconds, &CharacterSelection::Wait);
    }
}
