/*
 * Puts the chosen hero into the scene and hands the player's button presses to him. Enabling
 * applies the stored skin and then the stored body; `useBody` fills `Main_Player` and `_tpc_obj`,
 * which the buttons depend on. Most attacks share one path: the button may check the hero's
 * cooldown, then `aimAndUse` turns him and calls the power on his character. `_PowerAllow` is
 * refreshed at each physics step and, when true, refuses powers. A skin change passes through an
 * offer first and is applied in `Chk_Coins`.
 */
#include "openworld/hero/hero_setup.h"

#include "ads/requests.h"
#include "movement/cameras/free_look.h"
#include "movement/walking/hero_character.h"
#include "openworld/hero/hero.h"
#include "openworld/missions/phone_missions.h"
#include "openworld/missions/progress_keys.h"
#include "openworld/missions/story.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "progress/keys.h"
#include "traversal/climbing/climb_input.h"

namespace {

constexpr float kLevellingTime = 0.269f;

}  // namespace

COMPONENT(GameStandard, Component) {
    FIELDS(_Spider_Obj, _Spider_Number, _Spider_Active, _Spider_Player, Main_Player, _tpc_obj, _Spider_Player_Ani);
    FIELDS(_Spider_Mat, _Spider_SMR, _Spider_Png, _Spider_Mat_Num, _Spider_Mat_Total, _Spider_Player_Selection);
    FIELDS(_Cam_Look, _Camera_Free, _Camera_Fix, _Spider_Camera, _Spider_Canvas, _Test, Traffic, gm_Inst);
    FIELDS(Drop_Off, Drop_Obj, Drop_Camera, Drop_Path, Reward, _PowerAllow, _Lazer, Once);
    OPERATIONS(Btn_Spider_Change, Btn_Spider_Change_Number, _Cam_Reset, DropObjectsOff);
    OPERATIONS(Btn_Kick, Btn_Foot, Btn_Punch, Btn_Web, Btn_Crouch, Btn_PowerFly, Btn_PowerFire, Btn_Rope);
    OPERATIONS(Btn_Sprint, Btn_Lazer);
}

void GameStandard::onEnable() {
    // The count must be taken first, since the stored skin is looked up against it on the next
    // line.
    _Spider_Mat_Total = _Spider_Mat.count();
    wearSkin(storedChoice(keys::kOpenWorldSkin, _Spider_Mat_Total));
    useBody(storedChoice(keys::kCityHeroBody, _Spider_Obj.count()));
    callAfter(static_cast<float>(Drop_Off), &GameStandard::DropObjectsOff);
    gm_Inst = Game_Mission::gm_Inst;
    gm_Inst->Btn_GM_Start();
    // Traffic is brought in at once only when the story is not running.
    if (!Code_Mission_Wise::storyRuns()) showAll(Traffic);
}

// The index must lie within `_Spider_Mat`, since it is used unchecked; `Chk_Coins` tests it before
// calling.
void GameStandard::wearSkin(int skin) {
    _Spider_Mat_Num = skin;
    for (const Ref<render::MeshRenderer>& part : _Spider_SMR->object().getAllInChildren<render::MeshRenderer>()) {
        part->setMaterial(_Spider_Mat[skin]);
    }
    showOnly(_Spider_Png, skin);
    // On the selection screen the skin is only tried on, so the stored choice stays as it was.
    if (!_Spider_Player_Selection) settings::setInt(keys::kOpenWorldSkin, skin);
}

void GameStandard::useBody(int body) {
    _Spider_Number = body;
    _Spider_Active = true;
    // All bodies are hidden before the chosen one is shown, so a switch never leaves two heroes
    // standing. The references below must follow the same body, or the buttons would drive a
    // hidden one.
    hideAll(_Spider_Obj);
    _Spider_Player = Main_Player = _Spider_Obj[body];
    _tpc_obj = Main_Player->get<TPC_Obj>();
    _Spider_Player_Ani = Main_Player->get<anim::Animator>();
    _Spider_Camera = _Cam_Look ? _Camera_Free : _Camera_Fix;
    show(Main_Player);
    if (_Test) Main_Player->setPosition(math::flat(Main_Player->position()));
    showAll({_Spider_Camera, _Spider_Canvas});
}

void GameStandard::DropObjectsOff() { hideAll({Drop_Obj, Drop_Camera, Drop_Path}); }

void GameStandard::_Cam_Reset() {
    // The automatic return is on just long enough to level the view; `_Cam_Free` then gives the
    // vertical angle back to the player.
    _Camera_Free->get<FreeLookCamnew>()->m_VerticalAutoReturn = true;
    callAfter(kLevellingTime, &GameStandard::_Cam_Free);
}

void GameStandard::_Cam_Free() { _Camera_Free->get<FreeLookCamnew>()->m_VerticalAutoReturn = false; }

void GameStandard::Btn_Spider_Change() {
    ads::offer(*this, Reward, [this] { Chk_Coins(); });
}

void GameStandard::Btn_Spider_Change_Number(int number) {
    // One is taken off because `Chk_Coins` adds one: asking for 3 stores 2, and the reward then
    // puts on skin 3.
    _Spider_Mat_Num = number - 1;
    Btn_Spider_Change();
}

void GameStandard::Chk_Coins() {
    ads::announce("You Got Successfully Transform Player.");
    // Past the last skin it wraps round: with five skins, 3 leads to 4, and 4 leads to 0.
    wearSkin(_Spider_Mat.has(_Spider_Mat_Num + 1) ? _Spider_Mat_Num + 1 : 0);
}

void GameStandard::onPhysicsStep() {
    _PowerAllow = ThirdPersonInput_KRV::Instance->Building_In_Out;
    // While the laser button is held he is turned at each physics step, so the aim follows even if
    // no new press comes.
    if (_Lazer && !_PowerAllow) _tpc_obj->Btn_Look_MWc();
}

void GameStandard::aimAndUse(void (ThirdPersonCharacternew::*power)()) {
    if (_PowerAllow) return;
    // He turns before the power starts, so that the attack goes out in the new direction.
    _tpc_obj->Btn_Look_At();
    std::invoke(power, *Main_Player->get<ThirdPersonCharacternew>());
}

void GameStandard::Btn_Kick() {
    // `startCooldown` would refuse the kick as well, but only after `aimAndUse` had turned him.
    // Testing here keeps a refused press from moving him; the foot, punch and web buttons do the
    // same.
    if (!_tpc_obj->Kick_xXx) aimAndUse(&ThirdPersonCharacternew::_Kick);
}

void GameStandard::Btn_Foot() {
    if (!_tpc_obj->_Foot_Force_xXx) aimAndUse(&ThirdPersonCharacternew::_Foot_Force);
}

void GameStandard::Btn_Punch() {
    if (!_tpc_obj->Punch_xXx) aimAndUse(&ThirdPersonCharacternew::_Punch);
}

void GameStandard::Btn_Web() {
    if (!_tpc_obj->Web_xXx) aimAndUse(&ThirdPersonCharacternew::_Web);
}

void GameStandard::Btn_Crouch() { aimAndUse(&ThirdPersonCharacternew::_Crouch); }

void GameStandard::Btn_PowerFly() { aimAndUse(&ThirdPersonCharacternew::_PowerFly); }

void GameStandard::Btn_PowerFire() { aimAndUse(&ThirdPersonCharacternew::_PowerFire); }

void GameStandard::Btn_Rope() {
    // The rope skips `aimAndUse`, so he is not turned before it is thrown.
    if (!_PowerAllow) Main_Player->get<ThirdPersonCharacternew>()->_Rope();
}

void GameStandard::Btn_Sprint(bool held) {
    if (!_PowerAllow) _tpc_obj->_Sprint(held);
}

void GameStandard::Btn_Lazer(bool held) {
    // A release is never refused, or the beam would go on firing. It also comes as the scene ends, after the hero.
    if ((held && _PowerAllow) || !_tpc_obj) return;
    _tpc_obj->_Lazer(held);
    // `_Lazer` follows the button and not the gauge: when the gauge runs dry, `_Lazer_Active` goes
    // off but he keeps aiming until the release.
    _Lazer = Once = held;
    if (!held) return;
    _tpc_obj->Btn_Call_Look();
    _tpc_obj->Btn_Look_MWc();
}
