#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

// The fields of the hero controller `TPC_Obj`, by subject. Times are seconds.

namespace render {
class Line;
}
namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui

/// Punch, kick and foot force. Each has a cooldown (`_xXx` while it runs), two trails and a set of hit boxes.
struct HeroBlows {
    bool _HB_Allow_Damage = false;  ///< He is in the middle of an attack, and nothing hurts him.
    Ref<Object> _Hit_Box_Now;       ///< The hit box that struck last.
    List<Ref<Object>> _Hit_Box_H;
    List<Ref<Object>> _Hit_Box_K;
    List<Ref<Object>> _Hit_Box_FF;
    bool _HB_Punch = false;
    bool _HB_Kick = false;
    bool _HB_Foot_Force = false;
    float _HB_Timer_P = 0;
    float _HB_Timer_K = 0;
    float _HB_Timer_FF = 0;

    bool Kick_xXx = false;
    float m_Kick_Timer = 0;
    Ref<Object> m_Kick_R;
    Ref<Object> m_Kick_L;
    float m_Kick_Ef_Timer = 0;
    int m_Kick_Dammage = 0;

    bool _Foot_Force_xXx = false;
    float m_Foot_Force_Timer = 0;
    Ref<Object> m_Foot_Force_R;
    Ref<Object> m_Foot_Force_L;
    float m_Foot_Force_Ef_Timer = 0;
    float m_Foot_Force_Min = 0;
    float m_Foot_Force_Max = 0;
    Ref<Object> m_Foot_Force_Direction;

    bool Punch_xXx = false;
    float m_Punch_Timer = 0;
    bool m_Punch_Combo = false;  ///< Always the first punch, never the second.
    Ref<Object> m_Punch_R;
    Ref<Object> m_Punch_L;
    float m_Punch_Ef_Timer = 0;
    int m_Punch_Dammage = 0;

    int m_Grounded_Dammage = 0;  ///< Of any landing,
    int m_AirJump_Dammage = 0;   ///< and of the first.
    int m_Traffic_Dammage = 0;   ///< Of the vehicle that he drives.
};

/// Flight strike, fire and web. Each shows a look (`_Active`) and copies an `_Effect` at an origin (`_PosRot`).
struct HeroThrows {
    Ref<Object> Cam_FF;  ///< The close-up of flight strike and fire.
    float Cam_FF_TimeR = 0;
    Ref<ui::Canvas> Ui_Player;

    int m_Fly_Dammage = 0;
    Ref<Object> _Fly_PosRot;
    Ref<Object> _Fly_Active;
    Ref<Object> _Fly_Effect;

    int m_Fire_Dammage = 0;
    int __Fire_PosRot_Num = 0;  ///< The next origin: 0 main, 1 left, 2 right.
    Ref<Object> _Fire_PosRot_Main;
    Ref<Object> _Fire_PosRot_Left;
    Ref<Object> _Fire_PosRot_Right;
    Ref<Object> _Fire_Active;
    Ref<Object> _Fire_Effect;
    Ref<Object> _Fire_Ball;
    float _FB_TimeR = 0;

    bool Web_xXx = false;
    float m_Web_Timer = 0;
    int WC_Val = 0;  ///< Webs left.
    int WC_Max = 0;
    int WC_Min = 0;      ///< Has no effect.
    bool WC_AD = false;  ///< None are left: the next press shows an advert and refills them.
    Ref<ui::Text> WC_Txt;
    std::string WC_Show;  ///< Shown in place of 0.
    int m_Web_Dammage = 0;
    Ref<Object> _Web_PosRot_L;
    Ref<Object> _Web_PosRot_R;
    int _Web_Side = 0;
    Ref<Object> _Web_Active;
    Ref<Object> _Web_Effect;
};

/// Laser and sprint. A gauge is the fill of its image; it goes `_down` or `_up` at each physics step.
struct HeroGauges {
    int m_Lazer_Dammage = 0;  ///< For each physics step.
    bool _Lazer_Active = false;
    bool _Lazer_Panel = false;  ///< This press may still bring up the refill offer.
    float _Lazer_min = 0;
    float _Lazer_max = 0;
    float _Lazer_down = 0;
    float _Lazer_up = 0;
    float _Lazer_val = 0;
    Ref<ui::Image> _Lazer_Image;
    Ref<render::Line> _Line_Renderer;
    Ref<Object> _Lazer_E_S;  ///< The effects at the beam's start and end.
    Ref<Object> _Lazer_E_E;

    bool _Sprint_Active = false;
    bool _Sprint_Panel = false;
    float _Sprint_min = 0;
    float _Sprint_max = 0;
    float _Sprint_down = 0;
    float _Sprint_up = 0;
    float _Sprint_val = 0;
    Ref<ui::Image> _Sprint_Image;
    Ref<Object> _Sprint_Obj;
    float _Sprint_Run_Min = 0;  ///< Speed factors without and with the sprint.
    float _Sprint_Run_Max = 0;
};

/// The target, the ends of the beam, and the aim ray (`rca_`).
struct HeroAim {
    Ref<Object> Emy_Near;
    float min_Distance = 0;  ///< He turns only to a target within this band.
    float max_Distance = 0;
    float my_Distance = 0;
    bool _Lazer_Emy_Chk = false;  ///< The beam ends on the target.
    bool _Lazer_Old_New = false;  ///< The laser is aimed by hand, along `rca_Pos_Rot_New`.
    Ref<Object> _Lazer_Start;
    Ref<Object> _Lazer_End;
    Ref<Object> _Lazer_End_PRS;  ///< Where the beam ends without a target.
    Ref<Object> rca_Pos_Rot;
    float rca_DisT = 0;
    Ref<Object> rca_Pos_Rot_New;
    float rca_DisT_New = 0;
    Ref<Object> rca_T_Obj;  ///< The origin and the length in use.
    float rca_T_Dis = 0;
    LayerMask rca_Layer;
    Ref<Object> rca_Hit;
    Ref<ui::Image> rca_Aim;
    Ref<ui::Image> rca_Cir;
};

/// Pickups, hits taken, footprints, the dance and death.
struct HeroReactions {
    std::string Dollor_Tag;
    int Dollor_Add = 0;
    std::string Coins_Tag;
    int Coins_Add = 0;
    std::string Health_Tag;
    float Health_Add = 0;

    std::string _HB_Tag;  ///< The tags of what hurts him.
    std::string _HB_Emy_Tag;
    bool _HB_Allow = false;       ///< Hits may stagger him.
    int _HB_Allow_Total = 0;      ///< The staggers drawn from; only the first four have a clip.
    List<bool> _HB_Allow_Number;  ///< Which of those may play.
    int numHit = 0;
    Ref<Object> _Effect;
    Ref<Object> _Blood;
    bool _B_Allow = false;
    bool _B_On = false;

    Ref<Object> FootStep;
    Ref<Object> LeftFootP;
    Ref<Object> RightFootP;
    bool _Foot_Step = false;   ///< The right foot is next.
    Ref<Object> Game_Pos_Rot;  ///< The last footprint.

    bool _Dnc_On = false;
    Ref<Object> _Dnc_Firework;
    int _Die_Num = 0;
};
