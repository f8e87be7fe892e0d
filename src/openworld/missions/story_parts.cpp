/*
 * Connects objects placed in the scene with the one Code_Mission_Wise. Zones and the chat box turn
 * contacts and button presses into its `Btn_` calls, while the HUD parts read its state back. For
 * the distance, one Code_MW_Hud_Text registers its object as `Hud`, the story's loop measures to
 * it, and another prints the result.
 */
#include "openworld/missions/story_parts.h"

#include "openworld/missions/progress_keys.h"
#include "openworld/missions/story.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"

namespace {

constexpr float kMeasurePeriod = 0.1f;

// The story sets `cmw_Inst` in its onCreate, so this may be called only once a story object
// exists.
Code_Mission_Wise& story() { return *Code_Mission_Wise::cmw_Inst; }

}  // namespace

COMPONENT(CMW_Collider, Component) {
    FIELDS(Tag, Name, Lazer, Baby_Pick, Baby_Drop, Zombie, _Next_Chk, _Next_Obj, _This_Obj);
}

void CMW_Collider::onTriggerEnter(physics::Collider& other) {
    if (!heeds(other)) return;
    // Laser and zombie zones can form a chain: each one with `_Next_Chk` gives way to the next,
    // and only the last, without it, offers the task.
    if (_Next_Chk && (Lazer || Zombie)) {
        hide(_This_Obj);
        show(_Next_Obj);
    }
    if (Lazer && !_Next_Chk) story().Btn_Lazer_OTE(true);
    if (Baby_Pick) story().Btn_Baby_OTE(true);
    if (Baby_Drop) story().Btn_Baby_Auto();
    if (Zombie && !_Next_Chk) story().Btn_Zombie_OTE(true);
}

void CMW_Collider::onTriggerExit(physics::Collider& other) {
    if (!heeds(other)) return;
    if (Lazer && !_Next_Chk) story().Btn_Lazer_OTE(false);
    if (Baby_Pick) story().Btn_Baby_OTE(false);
    if (Zombie && !_Next_Chk) story().Btn_Zombie_OTE(false);
}

COMPONENT(CMW_JustOn, Component) {}

void CMW_JustOn::onEnable() {
    if (Code_Mission_Wise::storyRuns()) story().Btn_UI_Task();
}

COMPONENT(Code_ChatBox, Component) {
    FIELDS(Spider, Number, Chat_1, Chat_2, LetGo, Timer, Num);
    OPERATIONS(Btn_Chat_Next, Btn_Call_Done);
}

void Code_ChatBox::onEnable() {
    Number = storedChoice(keys::kOpenWorldSkin, Spider.count());
    showOnly(Spider, Number);
}

void Code_ChatBox::Btn_Chat_Next(int task) {
    hideAll(LetGo);
    hide(Chat_1);
    show(Chat_2);
    // Kept in a field because the delayed Btn_Call takes no argument.
    Num = task;
    rearm(Timer, &Code_ChatBox::Btn_Call);
}

void Code_ChatBox::Btn_Call_Done() {
    // Without this the pending timer would run Btn_Call a second time and start the task again.
    cancelCalls(&Code_ChatBox::Btn_Call);
    Btn_Call();
}

void Code_ChatBox::Btn_Call() {
    hide(Chat_2);
    if (Num == Code_Mission_Wise::kLaserTask) story().Btn_Lazer_Start();
    if (Num == Code_Mission_Wise::kBabyTask) story().Btn_Baby_Start();
    if (Num == Code_Mission_Wise::kZombieTask) story().Btn_Zombie_Start();
}

COMPONENT(Code_MW_Audio, Component) { FIELDS(Player, Object, max_Distance, cut_Distance, _Near, _OnOff); }

void Code_MW_Audio::call() {
    callAfter(kMeasurePeriod, &Code_MW_Audio::call);
    cut_Distance = math::distance(Player->position(), Object->position());
    // The limit itself counts as near: with `max_Distance` 10, a distance of 10 shows the object
    // and 10.1 hides it.
    _Near = cut_Distance <= max_Distance;
    setShown(_OnOff, _Near);
}

COMPONENT(Code_MW_Hud_Text, Component) { FIELDS(Hud_Active, Text_Active, Text_Copy); }

// The delay keeps story() from being used during onEnable itself.
void Code_MW_Hud_Text::onEnable() { callAfter(kMeasurePeriod, &Code_MW_Hud_Text::_tsk); }

void Code_MW_Hud_Text::_tsk() {
    // The story holds a single `Hud`, so the last marker to get here is the one measured.
    if (Hud_Active) story().Hud = object();
    if (Text_Active) call();
}

void Code_MW_Hud_Text::call() {
    // The cast drops the fraction: 1.9 reads "1 metre" and 0.9 reads "0 metres".
    const int metres = static_cast<int>(story().Distance);
    Text_Copy->setText(std::to_string(metres) + (metres == 1 ? " metre" : " metres"));
    callAfter(kMeasurePeriod, &Code_MW_Hud_Text::call);
}

COMPONENT(Code_MW_UI, Component) {
    FIELDS(_Timer, _Level, _Air, a_Lazer, a_Baby, a_Lazer_Obj, a_Baby_Obj);
    FIELDS(_Ground, g_Lazer, g_Baby, g_Lazer_Obj, g_Baby_Obj);
}

void Code_MW_UI::onEnable() {
    // Copied on enabling, so a change of the story's index during `_Timer` does not affect the
    // switch.
    _Level = story()._Level_Number;
    callAfter(_Timer, &Code_MW_UI::switchObjects);
}

void Code_MW_UI::switchObjects() {
    if (_Level == Code_Mission_Wise::kLaserTask) {
        if (_Air && a_Lazer) showAll(a_Lazer_Obj);
        if (_Ground && g_Lazer) hideAll(g_Lazer_Obj);
    } else if (_Level == Code_Mission_Wise::kBabyTask) {
        if (_Air && a_Baby) showAll(a_Baby_Obj);
        if (_Ground && g_Baby) hideAll(g_Baby_Obj);
    }
}
