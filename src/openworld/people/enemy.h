#pragma once

#include "openworld/people/enemy_records.h"
#include "platform/kits/fighters/damage_receiver.h"

namespace anim {
class Graph;
}
namespace ui {
class Image;
}
class Game_Mission;
class GameControl_KRV;
class KRV_Ai_Police;
class TPC_Obj;
class VN_Health;
class VN_Pannel;

/// Anything that the hero can hurt, a person or a vehicle: its health, how it reacts, and what its death brings.
class KRV_AI_Enemy : public Component {
public:
    // Its kind. The first two flee when hurt and the other people fight back; `Police_Come` shoots from the start.
    bool Human = false;
    bool Police = false;
    bool Human_Fight = false;
    bool Human_Sword = false;
    bool Human_Pistol = false;
    bool Human_Boss = false;
    bool Police_Gun = false;
    bool Police_Come = false;
    bool TrafficCar = false;
    bool TrafficBike = false;
    bool PoliceCar = false;
    bool PoliceBike = false;
    bool Police_Come_Car = false;  ///< The car that answers an alert.

    Ref<Object> _AI_Obj;
    bool _AI_Set_Name = false;  ///< The object takes the name `_AI_Name`.
    std::string _AI_Name = "_Ai";
    Ref<VN_Pannel> vn_Pannel;
    Ref<VN_Health> vn_Health;
    Ref<GameControl_KRV> gc_krv;
    Ref<TPC_Obj> _tpc_obj;
    Ref<Game_Mission> gm_Inst;
    Ref<KRV_Ai_Police> krv_ai_police;
    bool AC_Half = false;  ///< Which target finder the scene uses.
    bool AC_Full = false;
    bool AC_Cam = false;
    Ref<Object> _Player;
    AI_KRV_Pkg _Auto;

    int _Health_Max = 0;
    int _Health_Now = 0;
    Ref<ui::Image> _Health_Bar;
    float _Health_TimeR = 0;    ///< Seconds between two refreshes of the bar.
    int _Fire_Val = 0;          ///< At this health it flees or fights back,
    bool _Fire_Active = false;  ///< once in its life.
    bool _Hit_Now = false;      ///< Invulnerable.
    bool _Hit_Once = false;
    float _Hit_TimeR = 4;
    bool Health_Active = false;  ///< It has been hurt.
    bool Health_Damage = false;  ///< It flinches under blows, once it has been hurt.
    kits::Damage Damage;
    float Force_Value = 0;
    Ref<Object> _Aim;      ///< Shown while it is the hero's target.
    Ref<Object> _RayCast;  ///< The point that the hero aims at.

    bool _Walk_Active = false;
    bool _Run_Active = false;
    bool _Run_Once = false;
    float _Walk_ReSet_After = 0;  ///< Seconds that it flees.
    Shared<anim::Graph> _Animator_Walk;
    Shared<anim::Graph> _Animator_Run;
    Shared<anim::Graph> _Animator_Fight;
    Shared<anim::Graph> _Animator_Sword;
    Shared<anim::Graph> _Animator_Shoot;
    Shared<anim::Graph> _Animator_Pistol;
    Shared<anim::Graph> _Animator_Boss;
    Ref<Object> _Fire_Obj;  ///< Shown while it flees.

    float _Health_Gat = 0;  ///< It drops health when the hero has no more than this.
    float _Health_Current = 0;
    bool _Health_Check = false;
    Ref<Object> _Health_Obj;
    Ref<Object> _Die_Coin;
    Ref<Object> _Die_Dollor;
    Ref<Object> xXx;    ///< The template of its drop.
    bool Web = false;   ///< Its remains are webbed,
    bool Fire = false;  ///< or burn.
    bool Die = false;
    Ref<Object> _Die_Effect;
    bool Auto_Force = false;  ///< The laser hurls `DestructableCar` away in its place.
    Ref<Object> DestructableCar;
    bool GM_Human = false;    ///< Counts for a phone-call mission as a kill,
    bool GM_Traffic = false;  ///< or as a burned vehicle.

    bool FootForce_Allow = false;
    bool FF_Bike = false;
    float FootForce = 0;           ///< An acceleration, for one step.
    float FootForce_Timer = 0;     ///< Seconds until it drives on,
    bool FootForce_Blast = false;  ///< or blows up.
    bool FF_Once = false;

    Ref<anim::Animator> _Ani_Door_OC;  ///< Opens and closes a police car's doors.
    Ref<Object> _Ani_DOC_Point_0;      ///< Where its officers get out.
    Ref<Object> _Ani_DOC_Point_1;

    void TakeHealth(int damage);
    void TakeHealth_Lazer(int damage);
    /// Flinches under a kick or a punch.
    void Btn_Hit_Effect(Ref<Object> hitBox);
    /// A vehicle is hurled by its own `FootForce`, whatever the hero's.
    void Btn_Hit_Force(Ref<Object> hitBox, float weakest, float strongest);
    void Btn_Die_Fire() { Fire = true; }
    void Btn_Die_Web() { Web = true; }
    /// The police car has arrived.
    void Btn_AI_P_Car();
    /// Fights from now on, as one of its kind does once hurt enough; one who only flees goes on walking.
    void Btn_Attack();

private:
    enum class Cause { Blow, Laser };

    void onCreate() override { takeName(); }
    void onStart() override { takeName(); }
    void onEnable() override;
    void onDisable() override;

    bool isWalker() const;
    bool isVehicle() const { return TrafficCar || TrafficBike || PoliceCar || PoliceBike; }
    bool isPolice() const { return Police || Police_Gun || Police_Come || PoliceCar || PoliceBike; }
    void takeName();
    void takeScene();
    void takeComponents();
    void Hp_Filler();

    void Rn_2_Wk();
    void reactToLowHealth();
    void fightBack();
    void flee();
    template <class Set>
    void fight(const Set& set, bool& inControl, const Shared<anim::Graph>& graph);
    void _Hit_Off() { _Hit_Now = false; }

    void hurt(int damage, Cause cause);
    void die(Cause cause);
    void leaveRemains(Cause cause);
    void hurlWreck();
    void drop(const Ref<Object>& loot);

    void setTrafficControl(bool on);
    void Chk_Dir();
    void Btn_Normal();

    DESCRIBED(KRV_AI_Enemy);
};
