/*
 * Turns contacts into pay, notices and a new position for the player. Hoope and CashPick add to
 * the totals of the city's controller and then have it update the score, while playerTrigger shows
 * a text and hides it again by a delayed call.
 */
#include "city/scenery/triggers.h"

#include "city/level/city_controller.h"
#include "platform/audio/source.h"
#include "platform/services/settings.h"

namespace {
constexpr auto kCashKey = "LevelScore";
// Besides raising the cash by five, this shifts it by one along x and z.
constexpr Vec3 kCashDrop{1, 5, 1};
// Counted from 0.
constexpr int kCashEffectChild = 2;
constexpr float kCashLinger = 0.3f;
constexpr float kBossNotice = 3;
constexpr float kAreaNotice = 2;
}  // namespace

COMPONENT(Hoope, Component) { FIELDS(coins, score, S); }

void Hoope::onTriggerEnter(physics::Collider& other) {
    // A hoop is hidden once it has paid, so the shown() test keeps it from paying twice.
    if (!other.hasTag("Player") || !object().shown()) return;
    GamePlayUIManagernew& game = city::game();
    game.score += score;
    game.coinsEarned += coins;
    game.UpdateScore();
    ++game.HoopsCollected;
    hide(object());
    S->get<audio::Source>()->play();
}

COMPONENT(CashPick, Component) { FIELDS(a, coin, effect, rb, thrust); }

void CashPick::onStart() { object().moveBy(kCashDrop); }

void CashPick::onTriggerEnter(physics::Collider& other) {
    if (!other.hasTag("Player")) return;
    sibling<audio::Source>()->playOneShot(coin);
    logging::info("sound pick up coin");
    show(object().child(kCashEffectChild));
    // The delay leaves time for the effect to be seen before the object goes.
    destroy(object(), kCashLinger);
    settings::setInt(kCashKey, settings::getInt(kCashKey) + a);
    // The key is shown nowhere: in a level the cash is paid with its coins as well, or the pick-up would give nothing.
    if (const Ref<GamePlayUIManagernew> game = GamePlayUIManagernew::gpuim_new) {
        game->coinsEarned += a;
        game->UpdateScore();
    }
}

COMPONENT(playerTrigger, Component) { FIELDS(Clear_Area, bossText, ProjectileBullet, ProjectileKnife); }

void playerTrigger::onCreate() {
    // The latest one created takes the place of any before it.
    pTri = this;
    hideAll({bossText, Clear_Area});
}

void playerTrigger::onTriggerEnter(physics::Collider& other) {
    // The boss is noticed through a trigger, whereas the "Stoper" below is met by a solid
    // collision.
    if (!other.hasTag("Boss")) return;
    show(bossText);
    callAfter(kBossNotice, &playerTrigger::OffT);
}

void playerTrigger::onCollisionEnter(const physics::Collision& collision) {
    if (!collision.other.hasTag("Stoper")) return;
    show(Clear_Area);
    callAfter(kAreaNotice, &playerTrigger::OffCTAF);
}

COMPONENT(ontriggerenter, Component) {}

void ontriggerenter::onTriggerEnter(physics::Collider& /*other*/) { city::game().GiveRobotNewPosition(); }
