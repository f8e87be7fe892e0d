// What happens to the hero: pickups, hits, footprints, the dance and death.
#include "openworld/hero/hero.h"
#include "openworld/missions/phone_missions.h"
#include "openworld/people/enemy_parts.h"
#include "openworld/scene/health_bar.h"
#include "openworld/scene/scene_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "traversal/climbing/climb_input.h"
#include "traversal/ropes/rope_throw.h"

namespace {

constexpr int kStaggerClips = 4;
constexpr int kDeathClips = 2;

}  // namespace

// The first matching tag wins. What matches none goes on to the base class, which handles the door
// zones; without that last branch he could not be offered a car door.
void TPC_Obj::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag(Dollor_Tag)) {
        Btn_Trigger_Dollor();
        consumePickup(other.object());
    } else if (other.hasTag(Coins_Tag)) {
        Btn_Trigger_Coin();
        consumePickup(other.object());
    } else if (other.hasTag(Health_Tag)) {
        Btn_Trigger_Health();
        consumePickup(other.object());
    } else if (other.hasTag(_HB_Tag) || other.hasTag(_HB_Emy_Tag)) {
        takeHit(other.object());
    } else {
        HeroMotion::onTriggerEnter(other);
    }
}

void TPC_Obj::Btn_Trigger_Dollor() { vn_Pannel->Btn_Call_Dollor(Dollor_Add); }

void TPC_Obj::Btn_Trigger_Coin() {
    vn_Pannel->Btn_Call_Coins(Coins_Add);
    gm_Inst->Btn_H_T_C(Game_Mission::kCoin);
    gm_Inst->Btn_Image_Add_Coins();
}

void TPC_Obj::Btn_Trigger_Health() { vn_Health->Btn_Call_Health(Health_Add); }

void TPC_Obj::takeHit(const Object& attacker) {
    // On a building he is not staggered, which leaves his climbing pose alone, but the effect and
    // the loss of health still apply.
    if (!ThirdPersonInput_KRV::Instance->Building_In_Out) stagger();
    spawn(_Effect, attacker.position(), attacker.rotation());
    if (!_HB_Allow_Damage) vn_Health->Health_Down();
}

void TPC_Obj::stagger() {
    numHit = rng::range(0, _HB_Allow_Total);
    // Draws of four and above make some hits pass without a stagger: with a total of 6, a 4 or a 5
    // plays nothing. The test also comes before the lookup in `_HB_Allow_Number`, which therefore
    // needs entries only for draws below four.
    if (numHit >= kStaggerClips || !_HB_Allow) return;
    if (!_HB_Allow_Damage && _HB_Allow_Number[numHit] && !my_RopeThrow::Instance->throwRopeChk) {
        m_Animator->play(fmt::format("Hit_{}", numHit));
        // `_B_On` stays set after the first stagger, so the object is shown at most once; later
        // staggers only replay its particles.
        if (!std::exchange(_B_On, true) && _B_Allow) show(_Blood);
        _Blood->get<render::Particles>()->play();
    }
    numHit = 0;
}

void TPC_Obj::Foot_Now() {
    // The print lies at the foot but takes the rotation of the whole body, so it points the way he
    // faces. A false flag means the left foot, and the next line swaps them for the following
    // step.
    Game_Pos_Rot = spawn(FootStep, (_Foot_Step ? RightFootP : LeftFootP)->position(), object().rotation());
    _Foot_Step = !_Foot_Step;
}

void TPC_Obj::Btn_Dance(bool on) {
    _Dnc_On = on;
    m_Animator->setBool("Dance", true);
    show(_Dnc_Firework);
}

void TPC_Obj::_Die() {
    // The draw picks the trigger `Die_0` or `Die_1`, so the animator needs one for each value
    // below `kDeathClips`.
    _Die_Num = rng::range(0, kDeathClips);
    m_Animator->setTrigger(fmt::format("Die_{}", _Die_Num));
}
