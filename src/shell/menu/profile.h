#pragma once

#include "platform/core/component.h"

namespace ui {
class Text;
class TextInput;
}  // namespace ui

/// The player's profile: its editor, or its summary on the main menu.
class User_Info : public Component {
public:
    bool Editor = false;
    Ref<ui::TextInput> T_IF;
    Ref<Object> Save;   ///< Shown while the input is not empty.
    float time = 0;     ///< Seconds between two checks of the input.
    Ref<Object> St_Mn;  ///< Marks male.
    Ref<Object> St_Fm;  ///< Marks female.
    Ref<Object> St_12;
    Ref<Object> St_18;

    bool MM = false;    ///< This one is the summary.
    Ref<Object> Bt_Mn;  ///< The male badge.
    Ref<Object> Bt_Fm;  ///< The female badge.
    Ref<ui::Text> Gender;
    Ref<ui::Text> Name;
    Ref<ui::Text> Age;

    std::string naMe;  ///< The name last read or saved.

    /// 0 is male.
    void Btn_Gender(int gender);
    /// 0 is under 18.
    void Btn_Age(int age);
    void Btn_Save();
    void Btn_Rest();

private:
    void onEnable() override;
    void restoreName();
    void checkSaveButton();
    void markGender();
    void markAge();
    void showSummary();

    DESCRIBED(User_Info);
};
