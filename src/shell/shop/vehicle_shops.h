#pragma once

#include "shell/shop/selection_shop.h"

namespace render {
class Material;
class Texture;
}  // namespace render

/// The shop of the rescue game's four ambulances. It opens on the owned one chosen last.
class Cars_Selection : public SelectionShop {
public:
    int c_no = 0;  ///< The ambulance shown.

    // The models' shared materials take the shown item's textures.
    Shared<render::Material> bodyMat;
    Shared<render::Material> headMat;
    List<Shared<render::Texture>> bodyTextures;
    List<Shared<render::Texture>> headTextures;

    void CarCheck() override;
    void ChangeRoboTextures();

private:
    Keys shopKeys() const override;
    int& shownItem() override { return c_no; }
    /// The ambulance chosen last, when it is owned, so that a visit does not undo a purchase.
    int openingItem() const override;

    DESCRIBED(Cars_Selection);
};

/// The shop of the six stunt cars, or of the six puzzle cars.
class Stunts_CarSelection : public SelectionShop {
public:
    int c_no = 0;  ///< The car shown.
    bool Puzzel = false;
    Ref<Object> PurchasedText;  ///< Has no effect.

private:
    void onEnable() override;
    Keys shopKeys() const override;
    int& shownItem() override { return c_no; }

    DESCRIBED(Stunts_CarSelection);
};

/// The buttons that lead on from a vehicle screen.
class VehicleScreenButtons : public Component {
public:
    std::string Back_Scene;
    std::string Next_Scene;
    std::string This_Scene;
    Ref<Object> Select;  ///< The chooser.
    bool Skip_loading = false;
    Ref<Object> Loading;

    void Play_Btn();
    void S_Next() { scenes::load(Next_Scene); }
    void S_Back() { scenes::load(Back_Scene); }
    void S_This() { scenes::load(This_Scene); }

    DESCRIBED(VehicleScreenButtons);
};

/// The buttons of the ambulance screen.
class CheckForSelectionAmbo : public VehicleScreenButtons {
public:
    bool Trans = false;                 ///< Stored when enabled.
    List<Ref<Object>> ambulanceThings;  ///< Shown at the start.

private:
    void onEnable() override;
    void onStart() override;

    DESCRIBED(CheckForSelectionAmbo);
};

/// The buttons of the car screen.
class CheckForSelectionCar : public VehicleScreenButtons {
public:
    List<Ref<Object>> carsThings;  ///< Shown at the start.

private:
    void onStart() override;

    DESCRIBED(CheckForSelectionCar);
};
