/*
 * Edits the stored profile or shows a summary of it, by two switches read when the component is
 * enabled. Gender and age go to the settings as soon as they are chosen, while a typed name is
 * stored by `Btn_Save`. A summary already on screen changes when it is next enabled.
 */
#include "shell/menu/profile.h"

#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace {

constexpr auto kName = "User_Name";
constexpr auto kGender = "User_Gender";
constexpr auto kAge = "User_Age";
constexpr auto kSaved = "UserInfo";

}  // namespace

COMPONENT(User_Info, Component) {
    FIELDS(Editor, T_IF, Save, time, St_Mn, St_Fm, St_12, St_18, MM, Bt_Mn, Bt_Fm, Gender, Name, Age, naMe);
    OPERATIONS(Btn_Gender, Btn_Age, Btn_Save, Btn_Rest);
}

// The editor opens on what is stored, as the summary on the card shows it.
void User_Info::onEnable() {
    if (Editor) {
        restoreName();
        checkSaveButton();
        markGender();
        markAge();
    }
    if (MM) showSummary();
}

void User_Info::restoreName() {
    naMe = settings::getString(kName);
    T_IF->text = naMe;
}

void User_Info::checkSaveButton() {
    setShown(Save, !T_IF->text.empty());
    // Sets up its own next check, so the button follows the input while the player types.
    rearm(time, &User_Info::checkSaveButton);
}

void User_Info::markGender() { showOnly({St_Mn, St_Fm}, settings::getInt(kGender) != 0); }

void User_Info::markAge() { showOnly({St_12, St_18}, settings::getInt(kAge) != 0); }

void User_Info::showSummary() {
    const bool female = settings::getInt(kGender) != 0;
    showOnly({Bt_Mn, Bt_Fm}, female);
    Gender->setText(female ? "F" : "M");
    naMe = settings::getString(kName);
    // "Guest" is for display; `naMe` and the settings keep the empty name.
    Name->setText(naMe.empty() ? "Guest" : naMe);
    Age->setText(settings::getInt(kAge) != 0 ? "18+" : "12+");
}

// A name being typed stays: choosing a gender is no reason to lose it.
void User_Info::Btn_Gender(int gender) {
    settings::setInt(kGender, gender);
    markGender();
}

void User_Info::Btn_Age(int age) {
    settings::setInt(kAge, age);
    markAge();
}

void User_Info::Btn_Save() {
    naMe = T_IF->text;
    settings::setString(kName, naMe);
    settings::setInt(kSaved, 1);
}

void User_Info::Btn_Rest() {
    settings::setString(kName, "");
    for (const char* key : {kGender, kAge, kSaved}) settings::setInt(key, 0);
    // `markGender` and `markAge` would not do here: the stored 0 would mark male and under 18,
    // where a reset shows no choice.
    hideAll({St_Mn, St_Fm, St_12, St_18});
    restoreName();
}
