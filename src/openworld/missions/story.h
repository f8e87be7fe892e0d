#pragma once

#include "platform/core/component.h"

namespace anim {
class Animator;
}
namespace kits {
class Tween;
}
namespace physics {
class Body;
}
namespace ui {
class Canvas;
class Slider;
class Text;
}  // namespace ui

/// The story that comes before the phone-call missions: a hunt with the laser (`_L`), the rescue of a baby (`_B`) and,
/// where a scene starts it, a second hunt (`_Z`).
class Code_Mission_Wise : public Component {
public:
    enum Task { kLaserTask, kBabyTask, kZombieTask };

    static inline Ref<Code_Mission_Wise> cmw_Inst;
    /// Whether the scene is playing a story mission.
    static bool storyRuns() { return cmw_Inst && cmw_Inst->_Mission; }

    int _Level_Number = 0;  ///< The story index.
    bool _Test_Active = false;
    int _Test_Number = 0;
    bool _Mission = false;  ///< A story mission runs.
    int xXx = 0;            ///< Its number as the title shows it.
    std::string _Level_String;
    Ref<ui::Text> _Level_Text;

    Ref<Object> Player;
    Ref<physics::Body> _rb;
    Ref<ui::Canvas> Contoller;  ///< The HUD, switched off for the hand-over.

    Ref<ui::Slider> _Slider;
    float _Slider_min = 0;
    float _Slider_add = 0;
    Ref<ui::Text> UI_Text_Mission;
    Ref<Object> UI_Task;
    List<Ref<Object>> UI_Task_Text;  ///< A description for each story index.

    Ref<Object> _L_Task;  ///< The task button.
    Ref<Object> _L_Task_T_G;
    Ref<Object> _L_Point_Start;
    Ref<Object> _L_Point_Mid;
    Ref<Object> _L_Point_End;
    List<Ref<Object>> _L_AI;  ///< The targets.
    int _L_Current = 0;
    int _L_Total = 0;
    Ref<Object> _L_Btn;  ///< The laser button.

    Ref<Object> _B_Task;
    Ref<Object> _B_Task_T_G;
    Ref<Object> _B_Point_Start;
    Ref<Object> _B_Point_Mid;
    Ref<Object> _B_Point_End;
    float _B_Point_Mid_Timer = 0;
    Ref<Object> _B_Man_Fire;  ///< The baby in danger,
    Ref<Object> _B_Man_Back;  ///< carried,
    Ref<Object> _B_Man_End;   ///< and handed over.
    bool _B_Auto = false;     ///< Play the hand-over scene.
    Ref<Object> _Camera;
    Ref<kits::Tween> _Doctor;
    Ref<anim::Animator> _Walk;
    float _B_Done = 0;      ///< Seconds that the hand-over lasts.
    Ref<Object> _Col_Org;   ///< The collider by which the zones know the hero,
    Ref<Object> _Col_Baby;  ///< and the one of the baby task.

    Ref<Object> _Z_Task;
    Ref<Object> _Z_Task_T_G;
    Ref<Object> _Z_Point_Start;
    Ref<Object> _Z_Point_Mid;
    Ref<Object> _Z_Point_End;
    List<Ref<Object>> _Z_AI;
    int _Z_Current = 0;
    int _Z_Total = 0;

    List<bool> _Dnc_Active;  ///< By story index: the hero dances before the end.
    bool _Dnc_On = false;
    float _Dnc_Timer = 0;

    bool AD = false;    ///< The task button costs a rewarded advert.
    bool _ADs = false;  ///< Say so when the work starts.
    List<Ref<Object>> Ad_Png;
    Ref<Object> Reward;

    Ref<Object> Hud;  ///< The object to which `Distance` is measured.
    float Distance = 0;

    void Btn_UI_Task();
    void Btn_Lazer_Start() { startTask(_L_Point_Start); }
    void Btn_Baby_Start() { startTask(_B_Point_Start); }
    void Btn_Zombie_Start() { startTask(_Z_Point_Start); }
    /// The hero entered or left a task's last zone.
    void Btn_Lazer_OTE(bool inside) { offerTask(_L_Task, _L_Task_T_G, inside); }
    void Btn_Baby_OTE(bool inside) { offerTask(_B_Task, _B_Task_T_G, inside); }
    void Btn_Zombie_OTE(bool inside) { offerTask(_Z_Task, _Z_Task_T_G, inside); }
    void Btn_Work_Start();
    void Btn_AI_Add() { countTarget(_L_Current, _L_Total); }
    void Btn_Zombie_Add() { countTarget(_Z_Current, _Z_Total); }
    void Btn_Baby_Auto();

private:
    void onCreate() override { cmw_Inst = this; }
    void onEnable() override;
    void Bay_First();
    void _loop();

    void startTask(const Ref<Object>& marker);
    void offerTask(const Ref<Object>& button, const Ref<Object>& companion, bool inside);
    void startWork();
    void releaseTargets(const List<Ref<Object>>& targets, int current, int& total);
    void countTarget(int& current, int total);
    void advanceSlider();
    void _bpm() { hide(_B_Point_Mid); }
    void Btn_Mission_Done();
    void Btn_Mission_Done_Wait();

    bool huntOver_ = false;

    DESCRIBED(Code_Mission_Wise);
};
