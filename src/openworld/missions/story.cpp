/*
 * Plays the story mission whose index onEnable reads from the settings. The zones and the chat box
 * drive it: startTask shows a start marker, offerTask shows the task button, and Btn_Work_Start
 * begins the work, by way of an advert if `AD` is set. A hunt then ends in countTarget and the
 * baby task in Btn_Baby_Auto, and both go through Btn_Mission_Done to Game_Mission.
 * `_Level_Number` must be read before the rest, since it picks the branch, the task text and the
 * dance.
 */
#include "openworld/missions/story.h"

#include "ads/requests.h"
#include "openworld/hero/hero.h"
#include "openworld/missions/phone_missions.h"
#include "openworld/missions/progress_keys.h"
#include "openworld/scene/scene_controller.h"
#include "platform/animation/animator.h"
#include "platform/kits/tween/tween_component.h"
#include "platform/physics/body.h"
#include "platform/services/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

constexpr float kBabyStartDelay = 0.369f;
constexpr float kMeasurePeriod = 0.1f;
// What one counted death adds to the bar: five deaths after the targets are released move it by
// 1.0.
constexpr float kLaserStep = 0.2f;
// The baby task advances the bar twice, in startWork and in Btn_Baby_Auto, so 0.5 + 0.5 also makes
// 1.0.
constexpr float kBabyStep = 0.5f;

std::string tally(int current, int total) { return fmt::format("{} / {}", current, total); }

}  // namespace

COMPONENT(Code_Mission_Wise, Component) {
    FIELDS(_Level_Number, _Test_Active, _Test_Number, _Mission, xXx, _Level_String, _Level_Text, Player, _rb,
           Contoller);
    FIELDS(_Slider, _Slider_min, _Slider_add, UI_Text_Mission, UI_Task, UI_Task_Text);
    FIELDS(_L_Task, _L_Task_T_G, _L_Point_Start, _L_Point_Mid, _L_Point_End, _L_AI, _L_Current, _L_Total, _L_Btn);
    FIELDS(_B_Task, _B_Task_T_G, _B_Point_Start, _B_Point_Mid, _B_Point_End, _B_Point_Mid_Timer);
    FIELDS(_B_Man_Fire, _B_Man_Back, _B_Man_End, _B_Auto, _Camera, _Doctor, _Walk, _B_Done, _Col_Org, _Col_Baby);
    FIELDS(_Z_Task, _Z_Task_T_G, _Z_Point_Start, _Z_Point_Mid, _Z_Point_End, _Z_AI, _Z_Current, _Z_Total);
    FIELDS(_Dnc_Active, _Dnc_On, _Dnc_Timer, AD, _ADs, Ad_Png, Reward, Hud, Distance);
    OPERATIONS(Btn_UI_Task, Btn_Lazer_Start, Btn_Baby_Start, Btn_Zombie_Start, Btn_Lazer_OTE, Btn_Baby_OTE);
    OPERATIONS(Btn_Zombie_OTE, Btn_Work_Start, Btn_AI_Add, Btn_Zombie_Add, Btn_Baby_Auto);
}

void Code_Mission_Wise::onEnable() {
    _rb = Player->get<physics::Body>();
    // This overwrites the stored progress, which therefore stays at the test number after the test
    // is switched off.
    if (_Test_Active) settings::setInt(keys::kStoryMission, _Test_Number);
    _Level_Number = storedMission(keys::kStoryMission);
    // With another index `_Mission` stays false, so storyRuns() denies a story and neither the
    // distance loop nor the bar is started.
    if (_Level_Number != kLaserTask && _Level_Number != kBabyTask) return;

    _Mission = true;
    xXx = _Level_Number + 1;
    _Level_Text->setText(_Level_String + std::to_string(xXx));
    if (_Level_Number == kBabyTask) callAfter(kBabyStartDelay, &Code_Mission_Wise::Bay_First);
    _loop();
    _Slider->setValue(_Slider_min);
    _Slider_add = _Level_Number == kLaserTask ? kLaserStep : kBabyStep;
    VN_Pannel::vn_Pannel->Btn_MB_Pannel();
}

// The zones know the hero by his collider's tag and name, so the baby task swaps the collider
// before its start marker appears.
void Code_Mission_Wise::Bay_First() {
    hide(_Col_Org);
    showAll({_Col_Baby, _B_Point_Mid});
    Btn_Baby_Start();
}

// It rearms itself even without a `Hud`, because a marker may register later; until then
// `Distance` keeps its last value, 0 at first.
void Code_Mission_Wise::_loop() {
    if (Hud) Distance = math::distance(Player->position(), Hud->position());
    rearm(kMeasurePeriod, &Code_Mission_Wise::_loop);
}

void Code_Mission_Wise::Btn_UI_Task() {
    show(UI_Task);
    show(UI_Task_Text[_Level_Number]);
}

void Code_Mission_Wise::startTask(const Ref<Object>& marker) {
    hide(UI_Task);
    show(marker);
}

// Only the button follows `inside`; the companion is shown on leaving the zone as well as on
// entering it.
void Code_Mission_Wise::offerTask(const Ref<Object>& button, const Ref<Object>& companion, bool inside) {
    for (const Ref<Object>& icon : Ad_Png) setShown(icon, AD);
    setShown(button, inside);
    show(companion);
}

void Code_Mission_Wise::Btn_Work_Start() {
    if (AD) {
        ads::offer(*this, Reward, [this] { startWork(); });
    } else {
        startWork();
    }
}

void Code_Mission_Wise::startWork() {
    if (_ADs) ads::announce("You Have Done Task. Go Next and Complete Mission");
    if (_Level_Number == kLaserTask) {
        hideAll({_L_Task, _L_Point_Start, _L_Point_Mid, _L_Point_End});
        releaseTargets(_L_AI, _L_Current, _L_Total);
        show(_L_Btn);
    } else if (_Level_Number == kBabyTask) {
        // This task has no targets to count, so the start of the work itself is its first half.
        // `_B_Point_Mid` is not hidden here: _bpm does that during the hand-over.
        advanceSlider();
        hideAll({_B_Task, _B_Point_Start, _B_Man_Fire, _B_Man_End});
        showAll({_B_Point_End, _B_Man_Back});
    } else if (_Level_Number == kZombieTask) {
        hideAll({_Z_Task, _Z_Point_Start, _Z_Point_Mid, _Z_Point_End});
        releaseTargets(_Z_AI, _Z_Current, _Z_Total);
    }
}

// Setting `total` is what opens the count in countTarget. `current` is not reset: after two early
// deaths a list of five starts at "2 / 5".
void Code_Mission_Wise::releaseTargets(const List<Ref<Object>>& targets, int current, int& total) {
    total = targets.count();
    UI_Text_Mission->setText(tally(current, total));
    showAll(targets);
}

void Code_Mission_Wise::countTarget(int& current, int total) {
    ++current;
    // Until its targets are out (and in a task of another kind) a death is only counted: shown, it would read
    // "1 / 0" and fill the bar of a task that it does not advance.
    if (total == 0) return;
    advanceSlider();
    // Deaths before the work starts count too, so the count may already have passed the total.
    if (total > 0 && current >= total && !huntOver_) {
        // Set before the end is announced, because a dance delays that end and another death in
        // the meantime would begin it again.
        huntOver_ = true;
        Btn_Mission_Done();
    }
    UI_Text_Mission->setText(tally(current, total));
}

void Code_Mission_Wise::advanceSlider() { _Slider->setValue(_Slider->currentValue() + _Slider_add); }

// Reaching the drop zone fills the second half of the bar; without `_B_Auto` nothing more happens
// here.
void Code_Mission_Wise::Btn_Baby_Auto() {
    advanceSlider();
    if (!_B_Auto) return;
    hideAll({_B_Task, _B_Point_Start, _B_Point_End, _B_Man_Fire, _B_Man_Back});
    show(_B_Man_End);
    // A kinematic body is not moved by forces or gravity, so the hero stays put while the scene
    // plays.
    _rb->setKinematic(true);
    show(_Camera);
    _Doctor->setEnabled(true);
    _Walk->setEnabled(true);
    Contoller->setEnabled(false);
    // Both delays run from this moment, not one after the other, so `_B_Done` has to cover the
    // whole scene.
    callAfter(_B_Point_Mid_Timer, &Code_Mission_Wise::_bpm);
    callAfter(_B_Done, &Code_Mission_Wise::Btn_Mission_Done);
}

void Code_Mission_Wise::Btn_Mission_Done() {
    // The has() test comes first so that a story index beyond the list means no dance instead of a
    // bad access.
    if (!_Dnc_Active.has(_Level_Number) || !_Dnc_Active[_Level_Number]) {
        Btn_Mission_Done_Wait();
        return;
    }
    TPC_Obj::_tpc_obj->Btn_Dance(_Dnc_On);
    callAfter(_Dnc_Timer, &Code_Mission_Wise::Btn_Mission_Done_Wait);
}

void Code_Mission_Wise::Btn_Mission_Done_Wait() { Game_Mission::gm_Inst->Btn_Mission_Done(); }
