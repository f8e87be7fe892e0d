/*
 * Sets up the fight scene, starts play and keeps the HUD current. Creation settles the level and
 * places the ground; the start then shows the hero and the selection screen, and either waits for
 * PlayGame or calls it at once for a replay. During play, other code calls in to count kills, show
 * damage numbers, fetch grenades and hide or show the enemies. The level number, the hero and the
 * replay flag are class-wide, while balances are read from storage whenever they are shown.
 */
#include "fight/level/controller.h"

#include "ads/analytics.h"
#include "ads/service/advert_service.h"
#include "fight/camera/follow_camera.h"
#include "fight/enemies/enemy_ai.h"
#include "fight/enemies/enemy_manager.h"
#include "fight/level/balances.h"
#include "fight/level/combo_counter.h"
#include "fight/level/level_grid.h"
#include "fight/level/waves.h"
#include "fight/selection/hero_unlock.h"
#include "fight/sound/sound_manager.h"
#include "platform/kits/tween/tween.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/ui/canvas.h"
#include "progress/coins.h"

namespace {

constexpr auto kPowersSeenKey = "HeroClick";
constexpr float kBackgroundVolume = 0.1f;
constexpr float kCameraCheckDelay = 2;
constexpr float kDamageFlightSeconds = 0.75f;

// Does nothing without a sound manager. It is called at creation and again at the start, so a
// manager that appears in between is still reached.
void playBackground() {
    if (const Ref<SoundManagerVq> sounds = SoundManagerVq::Instance) sounds->SetBgSound(sounds->StP);
}

}  // namespace

COMPONENT(FightMode_GameManager, Component) {
    FIELDS(Levels, LevelPos, Env, EnemyKill, isTestMode, Test_LevelNum, CurrentLevelNu);
    FIELDS(Spider, Iron, Hulk, defaultPlayerPrefab, AtplayerLookPoints, AtPlayerLook, PlayerCam);
    FIELDS(SpiderPunchEffect, IronPunchEffect, HulkPunchEffect, Ui, LevelInfo, EnemyInfo, CoinsInfo, Coins, Diamonds);
    FIELDS(SelectPlayerScreen, PlayerControls, OtherUi, PlayerAbilities, HeroClickIndicator, ShopPanel, Loading);
    FIELDS(LoadingHome, levelSuccess_Pannel, PlayerRewardPanel, PlayerBgs, CongratsPanel, Reward, Reward_GP);
    FIELDS(LevelRewardTxt, LevelRewardOnPuzzle, LevelRewardTotalScore, LevelRewardDiamond, LevelRewardTotalDiamond);
    FIELDS(EnemyHits, EnemyHitCount, HitGoPos, HitPointsRect, IdlePos, HitsCanvas, HitC, GrenadsBoss, GrenadeThrow);
    FIELDS(WaveSystemRef, Pref, coins, isCompleted, GiveReward, CompleteRewardNum, LevelRewardInt, CompleteEvent);
    FIELDS(PlayEvent);
    OPERATIONS(OnPlayerInGame, PlayGame, CameraCheck, EnemyKillCount, ShowDamageText, GetGrenade, OffEnemies, pause);
    OPERATIONS(resume, PAbilitiesOn, ShopOn, UpdateCoins, UpdateDiamonds, LevelCompleteShow, ShowRewardedPanel);
    OPERATIONS(UnlockPlayerBtn, next, reload, restart, home, NextModeUnlock, RateUs, Btn_2x_Coin);
}

void FightMode_GameManager::onCreate() {
    if (!isTestMode) fightmode_levelController::FightLevel = fight::reachedLevel();
    Env->setPosition(LevelPos[chosenLevel()]->position());
    show(Env);
    playBackground();
    if (SoundManagerVq::Instance) SoundManagerVq::Instance->BgSource->volume = kBackgroundVolume;
}

void FightMode_GameManager::onEnable() {
    Ui->setEnabled(true);
    // A copy taken on enabling; the HUD reads coins::balance() instead. Before `::` the lookup
    // skips the member of the same name, so this calls the namespace's function.
    coins = coins::balance();
}

void FightMode_GameManager::onStart() {
    instance = this;
    // Hero 0 is owned from the first start, so the offer after a win passes over him.
    fight::setOwned(Pref, 0);
    show(SelectPlayerScreen);
    device::keepAwake();
    OnPlayerInGame(static_cast<int>(*CurrentPlayer));
    UpdateCoins();
    UpdateDiamonds();
    setShown(HeroClickIndicator, settings::getInt(kPowersSeenKey) != 1);
    playBackground();
    // Taking the flag also clears it, so the next ordinary load stops at the selection screen.
    // PlayGame comes last because it hides that screen and needs the hero chosen above.
    if (std::exchange(*replaying, false)) PlayGame();
}

// Test_LevelNum is not clamped: in test mode it must itself be a valid index into Levels, LevelPos
// and EnemyKill.
int FightMode_GameManager::chosenLevel() const {
    return isTestMode ? Test_LevelNum : *fightmode_levelController::FightLevel;
}

void FightMode_GameManager::OnPlayerInGame(int hero) {
    const List<Ref<Object>> heroes{Spider, Iron, Hulk};
    hideAll(heroes);
    CurrentPlayer = static_cast<PlayerType>(hero);
    // 0 is Spider, 1 Iron and 2 Hulk. Any other number keeps the previous hero and aim point, and
    // that hero, perhaps just hidden above, is shown again.
    if (heroes.has(hero)) {
        defaultPlayerPrefab = heroes[hero];
        // The aim points have an order of their own, so the hero's number must go through slotOf.
        AtPlayerLook = AtplayerLookPoints[fight::slotOf(hero)];
    }
    if (defaultPlayerPrefab) {
        PlayerCam->targets = {defaultPlayerPrefab};
        show(defaultPlayerPrefab);
        // A number outside the list is logged as digits, not through the enum's text.
        const auto kind = heroes.has(hero) ? valueAs<std::string>(toValue(*CurrentPlayer)) : std::to_string(hero);
        logging::info("In Select Player {} default prefab {}", kind, defaultPlayerPrefab->name());
    }
    show(PlayerCam->object());
}

// Every hero other than Spider and IronMan gets the Hulk effect, an unlisted number included.
Ref<Object> FightMode_GameManager::punchEffect() const {
    if (*CurrentPlayer == PlayerType::Spider) return SpiderPunchEffect;
    return *CurrentPlayer == PlayerType::IronMan ? IronPunchEffect : HulkPunchEffect;
}

void FightMode_GameManager::PlayGame() {
    CurrentLevelNu = chosenLevel();
    show(Levels[CurrentLevelNu]);
    // Both the level number and the zeroed kill count must be set before EnemyKillCount, which
    // writes them to the HUD: with a target of 12 it shows "0 / 12".
    EnemyAI::EnemyDeathNumber = 0;
    EnemyKillCount();
    LevelInfo->setText(fmt::format("Level No :{}", CurrentLevelNu + 1));
    showScore();
    hide(SelectPlayerScreen);
    show(PlayerControls);
    CameraCheck();
    // Sets the flag a second time after 2 seconds, in case it was cleared meanwhile.
    callAfter(kCameraCheckDelay, &FightMode_GameManager::CameraCheck);
    fight::click(&SoundManagerVq::PlayS);
    // Counted from 1 and fixed here, before the first report, so that the later win or loss
    // carries the same number. FightLevel 4 is sent as "M_FightNew:_5_Str".
    _FBE_Lvl = *fightmode_levelController::FightLevel + 1;
    report("_Str");
    PlayEvent.run();
}

void FightMode_GameManager::CameraCheck() { PlayerCam->UseWaveAreaCollider = true; }

void FightMode_GameManager::report(const char* phase) const {
    const Ref<AdmobAdsManager> service = AdmobAdsManager::Instance;
    // An event that cannot be sent now is dropped, not kept for later.
    if (service && service->Check_Firebase && device::reachable()) {
        analytics::send(fmt::format("M_FightNew:_{}{}", _FBE_Lvl, phase));
    }
}

void FightMode_GameManager::EnemyKillCount() {
    EnemyInfo->setText(fmt::format("{} / {}", *EnemyAI::EnemyDeathNumber, EnemyKill[CurrentLevelNu]));
}

void FightMode_GameManager::ShowDamageText(int value, const Ref<Object>& at) {
    HitsHandler& number = *EnemyHits[EnemyHitCount];
    // The pool is used in a ring: with 3 numbers the order is 0, 1, 2, 0, and the oldest is taken
    // over even if it is still flying. An empty pool would divide by zero.
    EnemyHitCount = (EnemyHitCount + 1) % EnemyHits.count();
    number.object().setPosition(at->position());
    fight::showNumber(number.MyText, value);
    show(number.object());
    // HitGoPos needs at least one entry, since a random one is picked by index.
    kits::tween::move(number.object(), HitGoPos[rng::range(0, HitGoPos.count())]->position(), kDamageFlightSeconds);
    // The counter must be shown before it counts, because enabling it sets its total to 0. If it
    // is already visible, the streak goes on.
    show(HitC->object());
    HitC->SetHits();
}

// Hands out the first inactive grenade. The caller has to activate it, or the next call returns
// the same one. When all are in use, the last one handed out is returned again, which is null if
// there has been none.
Ref<Object> FightMode_GameManager::GetGrenade() {
    for (const Ref<Object>& grenade : GrenadsBoss) {
        if (!grenade->active()) return GrenadeThrow = grenade;
    }
    return GrenadeThrow;
}

void FightMode_GameManager::OffEnemies(bool on) {
    for (const Ref<Object>& enemy : *EnemyManager::enemyList) setShown(enemy, on);
}

// Pausing here means hiding the registered enemies; no clock is stopped. resume() shows them
// again.
void FightMode_GameManager::pause() {
    OffEnemies(false);
    fight::click(&SoundManagerVq::Ok);
}

void FightMode_GameManager::PAbilitiesOn() {
    show(PlayerAbilities);
    // The stored 1 keeps the indicator hidden in later scenes too, as onStart checks for it.
    settings::setInt(kPowersSeenKey, 1);
    hide(HeroClickIndicator);
    fight::click(&SoundManagerVq::Ok);
}

void FightMode_GameManager::ShopOn() {
    show(ShopPanel);
    fight::click();
}

// The coin texts and the score line show the same balance, so both are refreshed together.
void FightMode_GameManager::UpdateCoins() {
    fight::showNumber(Coins, coins::balance());
    showScore();
}

void FightMode_GameManager::showScore() const { CoinsInfo->setText(fmt::format("Score :{}", coins::balance())); }

void FightMode_GameManager::UpdateDiamonds() { fight::showNumber(Diamonds, diamonds::balance()); }
