#pragma once

#include "platform/core/component.h"

namespace render {
class Material;
}

/// The chooser of a country, or the flag that shows the one chosen.
class Nation : public Component {
public:
    bool Set_Flage = false;     ///< This one is the chooser.
    bool Active_Flage = false;  ///< The flag is switched on.
    std::string Name;
    int Current = 0;
    int nUm = 0;                         ///< Has no effect.
    List<Ref<Object>> UI;                ///< One button per country; child 0 is its highlight.
    Ref<Object> Obj;                     ///< Carries the flag's mesh.
    List<Shared<render::Material>> Mat;  ///< One per country.
    int fR = 0;                          ///< Non-zero shows `Fire`.
    Ref<Object> Fire;

    void Set(int country);
    void Btn_acTive_Falge_On();
    void Btn_acTive_Falge_Off();

private:
    void onCreate() override { check(); }
    void onEnable() override { check(); }
    void check();
    void showFlag(int country);

    DESCRIBED(Nation);
};
