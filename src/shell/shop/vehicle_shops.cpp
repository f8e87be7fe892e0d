/*
 * Fills in what `SelectionShop` leaves open for two vehicle shops: their settings keys, the item
 * shown and, for the ambulances, the item a visit opens on. The ambulance shop also repaints two
 * shared materials whenever the base redraws an item. The button classes below stand apart from
 * the shops; they load scenes, show their objects at the start and, for the ambulance screen,
 * store a flag.
 */
#include "shell/shop/vehicle_shops.h"

#include "platform/render/material.h"
#include "platform/services/settings.h"
#include "progress/keys.h"

namespace {

constexpr auto kDetailSlot = "_DetailAlbedoMap";

void paint(render::Material& material, const Shared<render::Texture>& texture) {
    material.enableKeyword(kDetailSlot);
    material.texture = texture;
    material.setTexture(kDetailSlot, texture);
}

}  // namespace

COMPONENT(Cars_Selection, SelectionShop) {
    FIELDS(c_no, bodyMat, headMat, bodyTextures, headTextures);
    OPERATIONS(ChangeRoboTextures);
}

SelectionShop::Keys Cars_Selection::shopKeys() const { return {keys::kAmbulance, "Car", 3}; }

int Cars_Selection::openingItem() const {
    const int chosen = settings::getInt(shopKeys().choice);
    // Opening a shop stores the opening item, so a stored number that is out of range or not owned
    // must not be returned. A stored 2 that was not bought opens on 0.
    return chosen >= 0 && chosen < Cars_Model.count() && owns(chosen) ? chosen : 0;
}

void Cars_Selection::CarCheck() {
    SelectionShop::CarCheck();
    ChangeRoboTextures();
}

void Cars_Selection::ChangeRoboTextures() {
    // Either material may be missing, but a list whose material is set needs an entry for the item
    // in `c_no`.
    if (bodyMat) paint(*bodyMat, bodyTextures[c_no]);
    if (headMat) paint(*headMat, headTextures[c_no]);
}

COMPONENT(Stunts_CarSelection, SelectionShop) { FIELDS(c_no, Puzzel, PurchasedText); }

SelectionShop::Keys Stunts_CarSelection::shopKeys() const {
    // Separate keys keep the purchases and the choice of puzzle cars apart from those of stunt
    // cars. Both run from item 0 to item 5.
    return Puzzel ? Keys{"CurrentPuzzelCar", "PuzzelCar", 5} : Keys{keys::kStuntCar, "StuntCar", 5};
}

void Stunts_CarSelection::onEnable() {
    gr_u();
    SelectionShop::onEnable();
}

COMPONENT(VehicleScreenButtons, Component) {
    FIELDS(Back_Scene, Next_Scene, This_Scene, Select, Skip_loading, Loading);
    OPERATIONS(Play_Btn, S_Next, S_Back, S_This);
}

void VehicleScreenButtons::Play_Btn() {
    if (Skip_loading) {
        // Without the loading panel the scene changes at once. Otherwise this method just swaps
        // the panels and loads nothing itself.
        S_Next();
    } else {
        hide(Select);
        show(Loading);
    }
}

COMPONENT(CheckForSelectionAmbo, VehicleScreenButtons) { FIELDS(Trans, ambulanceThings); }

void CheckForSelectionAmbo::onEnable() { settings::setInt("Transform", Trans ? 1 : 0); }

void CheckForSelectionAmbo::onStart() { showAll(ambulanceThings); }

COMPONENT(CheckForSelectionCar, VehicleScreenButtons) { FIELDS(carsThings); }

void CheckForSelectionCar::onStart() { showAll(carsThings); }
