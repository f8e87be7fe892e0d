/*
 * Stores a player's country and shows it, either as a highlighted button or as a material on a
 * flag. One component plays both parts, and Set_Flage decides which branch a check takes. Each
 * check starts from the settings, so separate choosers and flags agree once they are created or
 * enabled again.
 */
#include "shell/shop/country_flag.h"

#include "platform/render/mesh_renderer.h"
#include "platform/services/settings.h"

namespace {

constexpr auto kCountry = "myFlage";
constexpr auto kCountryChosen = "Flage";
constexpr auto kCountryName = "myFlageName";
constexpr auto kFlagShown = "acTive_Flage";
constexpr std::array kCountries{"India",  "Indonesia", "Egypt",  "Pakistan",    "Turkey",
                                "Brazil", "Russia",    "Mexico", "UnitedState", "Philippines"};

/// The stored country, or the first one when the save holds a number that names none.
int storedCountry() {
    const int country = settings::getInt(kCountry);
    return country >= 0 && country < std::ssize(kCountries) ? country : 0;
}

}  // namespace

COMPONENT(Nation, Component) {
    FIELDS(Set_Flage, Active_Flage, Name, Current, nUm, UI, Obj, Mat, fR, Fire);
    OPERATIONS(Set, Btn_acTive_Falge_On, Btn_acTive_Falge_Off);
}

void Nation::check() {
    const int country = storedCountry();
    if (Set_Flage) {
        // Country 0 is also what a bad number falls back to, so the separate flag keeps it
        // unhighlighted until a choice is made.
        const bool chosen = settings::getInt(kCountryChosen) == 1;
        for (int i = 0; i < UI.count(); ++i) setShown(UI[i]->child(0), chosen && i == country);
    } else {
        showFlag(country);
    }
    Name = kCountries.at(country);
    // The name follows the corrected number: a stored 12 is read as 0 and writes "India", while
    // the 12 itself stays.
    settings::setString(kCountryName, Name);
}

void Nation::showFlag(int country) {
    Current = country;
    // A country without a material keeps the one already on the mesh.
    if (Current < Mat.count()) Obj->get<render::MeshRenderer>()->setMaterial(Mat[Current]);
    setShown(Fire, fR != 0);
    if (const int shown = settings::getInt(kFlagShown); shown == 0 || shown == 1) {
        Active_Flage = shown == 1;
        setShown(object(), Active_Flage);
    }
}

void Nation::Set(int country) {
    settings::setInt(kCountry, country);
    settings::setInt(kCountryChosen, 1);
    // The switch is stored before the check, which reads it to show the flag.
    Btn_acTive_Falge_On();
    check();
}

void Nation::Btn_acTive_Falge_On() { settings::setInt(kFlagShown, 1); }

void Nation::Btn_acTive_Falge_Off() { settings::setInt(kFlagShown, 0); }
