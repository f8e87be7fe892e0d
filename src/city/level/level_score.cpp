// The count of a level, and its end.
#include "ads/requests.h"
#include "city/level/city_controller.h"
#include "city/level/health_bar.h"
#include "platform/audio/source.h"
#include "platform/kits/tween/tween.h"
#include "platform/ui/text.h"
#include "progress/city_record.h"
#include "progress/coins.h"

namespace {

constexpr float kCoinStartHeight = 0.2f;  ///< Of the screen.
constexpr float kShortestCoinGap = 0.01f;
constexpr float kLongestCoinGap = 0.1f;
constexpr float kCoinLife = 0.8f;
constexpr int kRewardFactor = 3;
constexpr int kMechMode = 0;

void write(const Ref<ui::Text>& text, int number) { text->setText(std::to_string(number)); }

}  // namespace

void GamePlayUIManagernew::Update_Score(int kind) {
    // The kind is an index into this list, so its order must match Kill: 0 traffic, 1 enemy
    // vehicle, 2 robot, 3 helicopter. A number outside it pays nothing.
    const List<int*> counters{&TrafficVehicleKills, &VehicleEnemieKills, &RobotKills, &HelicopterKills};
    if (!counters.has(kind)) return;
    score += Player_Demage;
    coinsEarned += Player_Demage;
    ++*counters[kind];
    // Traffic earns score and coins but brings a kill mission no nearer to its target.
    if (static_cast<Kill>(kind) != Kill::Traffic) ++numberOfKills;
    SpawnCoins();
}

void GamePlayUIManagernew::UpdateScore() {
    Data::LoadData();
    write(coinsText, coinsEarned);
    const int reached = countsKills() ? numberOfKills : score;
    const int target = countsKills() ? requiredKills : requiredScore;
    ScoreText->setText(fmt::format("{}: {}/{}", countsKills() ? "Kills" : "Score", reached, target));
    // The target stays reached on later kills, so this can call GameOver again, which ignores the
    // repeats.
    if (reached >= target) GameOver(true);
    Data::SaveData();
}

void GamePlayUIManagernew::SpawnCoins() {
    if (_Com_Coin) return;
    for (int i = 0; i < c_Total; ++i) {
        const Vec3 scatter{rng::range(0.0f, CoinsRandomDifference), rng::range(0.0f, CoinsRandomDifference), 0};
        const Vec3 start = PauseButtonPanel->position() + scatter + math::kUp * (kCoinStartHeight * screenHeight);
        const Ref<Object> coin = spawn(CoinImage, gameCanvas);
        coin->setLocalScale(math::kOne);
        coin->setPosition(start);
        // The delay carries over from coin to coin, so that they set off one after another.
        // Starting from 0, gaps of 0.05, 0.02 and 0.1 start three coins at 0.05, 0.07 and 0.17
        // seconds.
        c_Delay += rng::range(kShortestCoinGap, kLongestCoinGap);
        kits::tween::move(coin, coinReferenceRect->position(), c_Speed).delay(c_Delay);
        // The coin's life counts from its own start, so a c_Speed above kCoinLife would cut the
        // flight short.
        destroy(coin, c_Delay + kCoinLife);
    }
}

void GamePlayUIManagernew::Collect_Other() {
    rnd = rng::range(0, CollecteR.count());
    showOnly(CollecteR, rnd);
    rearm(timer, &GamePlayUIManagernew::Off_T);
}

void GamePlayUIManagernew::GameOver(bool success) {
    // The first call decides the ending. exchange sets the flag and returns its old value, so a
    // later win or fail stops here and the coins are not paid twice.
    if (std::exchange(ended_, true)) return;
    gameOverIsSuccess = success;
    RandomTryRobot = rng::range(1, 3);
    callAfter(0, &GamePlayUIManagernew::DelayedGameOver);
}

void GamePlayUIManagernew::DelayedGameOver() {
    // The first entry keeps its value and the rest are cleared. The list must hold at least one
    // entry for begin() + 1 to be valid.
    std::fill(Data::get().RageArtsLock.begin() + 1, Data::get().RageArtsLock.end(), false);
    Music_Full->stop();
    showStatistics();
    // Payment comes before the branch, so a fail that arrives through GameOver pays its coins too.
    // One that goes straight to EnableGameOverUI does not.
    coins::add(coinsEarned);
    PlayAudioClip(gameOverIsSuccess ? GameSuccessSound : GameFailSound);
    if (gameOverIsSuccess) {
        hide(Music);
        gpuimnew_hs->pasue = true;
        callAfter(Last_time, &GamePlayUIManagernew::DisableAllPlayerAndCamera);
    } else {
        hideAll({BG_Compelete, CoinsText->object().parent()});
        callAfter(GameFailDelay, &GamePlayUIManagernew::EnableGameOverUI);
    }
}

void GamePlayUIManagernew::showStatistics() {
    write(CoinsText, coinsEarned);
    write(TotalScore, score);
    write(RobotDestroyed, RobotKills);
    write(HeliDestroyed, HelicopterKills);
    write(EnemyVehicleDestroyed, VehicleEnemieKills);
    write(TrafficVehiclesDestroyed, TrafficVehicleKills);
    write(HoopsCollectedText, HoopsCollected);
    // This total includes traffic, unlike numberOfKills: 2 traffic kills and 3 robots show 5 here
    // but count as 3 for the mission.
    write(TotalKills, HelicopterKills + RobotKills + TrafficVehicleKills + VehicleEnemieKills);
}

void GamePlayUIManagernew::DisableAllPlayerAndCamera() {
    // Mode 0 has no end shot, and successPannel is not scheduled for it here; only the hiding
    // below applies.
    if (my_GameMode != kMechMode) {
        hideAll(Game_Pause_Obj);
        TAD_Enable(false);
        _Com_Coin = true;
        gpuimnew_hs->_End();
        show(cutSceneEnd);
        callAfter(CS_tiMe, &GamePlayUIManagernew::successPannel);
    }
    hideAll({MinimapPanel, PauseButtonPanel, Spidy, Vehicle, FlyingVehicle, Tank, Dino, Helicoper});
}

void GamePlayUIManagernew::successPannel() {
    hideAll(Game_Pause_Obj);
    show(BG_Compelete);
}

void GamePlayUIManagernew::EnableGameOverUI() {
    hide(BG_Compelete);
    TAD_Enable(false);
    show(FailPannel);
}

void GamePlayUIManagernew::Btn_2x_Coin() {
    ads::offer(*this, Reward, [this] { Chk_Coins(); });
}

void GamePlayUIManagernew::Chk_Coins() {
    ads::announce(ads::kCoinsGranted);
    hide(Reward);
    coins::multiply(2);
    coins = coins::balance();
}

void GamePlayUIManagernew::GiveDpubleReward() {
    // The product is taken in 64 bits, because three times a large int can overflow: 800,000,000
    // becomes 2,400,000,000, above the 32-bit limit of 2,147,483,647. saturate then brings it back
    // into range.
    coinsEarned = coins::saturate(std::int64_t{coinsEarned} * kRewardFactor);
    write(CoinsText, coinsEarned);
    coins::add(coinsEarned);
}
