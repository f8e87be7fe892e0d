/*
 * Drives two level-end panels. `Reward_Get_New` counts three amounts up in turn, the last frame of
 * a phase starting the next, and then shows the buttons; what it owes is `m_Total` less
 * `countedBalance_`. `Reward_Get` moves the coins stored under `kLevelCoins` into the balance one
 * per tick, and `payOwed` settles the rest when the panel goes.
 */
#include "shell/results/level_reward.h"

#include "platform/audio/source.h"
#include "platform/services/settings.h"
#include "progress/coins.h"
#include "progress/keys.h"
#include "shell/game_flow.h"
#include "shell/results/level_counters.h"

namespace {

/// However large its amount, a phase ends after this many frames.
constexpr int kLongestPhase = 300;
constexpr int kTotalStep = 10;
constexpr float kTotalTimeScale = 5;
/// Seconds from the last count to the buttons or the next panel.
constexpr float kAfterCount = 2;

int randomCoins() { return rng::range(10, 50); }
int randomBonus() { return rng::range(50, 150); }

}  // namespace

COMPONENT(Reward_Get_New, RewardedOffer) {
    FIELDS(C_Net, Audio, M_Fight, M_Sh_Tr, M_C_A_S, Skip, temp, rt, RP_Time);
    FIELDS(m_c, timer_C, rwd_c, RP_Coin, m_l, timer_L, rwd_l, RP_Level, m_t, timer_T, rwd_t, RP_Total);
    FIELDS(B_Next, B_Home, Ad_Active, B_AD, Dubal_Coin, m_Total);
    OPERATIONS(Watch_AD_Get_Coins, Get_Coins, Btn_Save_Reward);
    OPERATIONS(chk, gr_c, Active_2X, all_ok, Get_C, Get_L, Get_T, wait, current_Coins);
}

void Reward_Get_New::onEnable() {
    callAfter(kCoverDelay, &Reward_Get_New::gr_c);
    show(Audio);
    if (rt) rt->GameTime = false;
    chk();
}

void Reward_Get_New::gr_c() {
    gr = Game_Reward::gr;
    if (gr) Reward = gr->Reward_Complete;
}

void Reward_Get_New::chk() {
    hideAll({B_Next, B_Home});
    Active_2X();
    readAmounts();
    rwd_l = false;
    rwd_t = false;
    beginPhase(rwd_c, timer_C);
    if (Skip) {
        all_ok();
    } else {
        Get_C();
    }
}

void Reward_Get_New::readAmounts() {
    // Taken once, so the total and the later pay rest on the same figure: 30 coins, a bonus of 100
    // and a balance of 500 give a total of 630.
    countedBalance_ = coins::balance();
    if (M_C_A_S) {
        m_c = settings::getInt(keys::kLevelCoins);
        m_l = randomBonus();
    } else if (M_Sh_Tr) {
        m_c = randomCoins();
        m_l = CityFlow::current ? CityFlow::current->levelScore() : 0;
    } else if (M_Fight) {
        m_c = randomCoins();
        m_l = randomBonus();
    } else {
        return;
    }
    m_t = countedBalance_;
    // Widened before adding, so the sum cannot overflow an `int` on its way to `saturate`.
    m_Total = coins::saturate(std::int64_t{m_c} + m_l + m_t);
}

void Reward_Get_New::beginPhase(bool& running, float timeScale) {
    running = true;
    // The phases share the counter and the frame count, so only one may run at a time.
    temp = 0;
    phaseFrames_ = 0;
    timing::setScale(timeScale);
}

/// One frame of a phase. True when that frame ends it.
bool Reward_Get_New::countUp(bool& running, int amount, int step, const Ref<ui::Text>& text,
                             void (Reward_Get_New::*phase)()) {
    // A leftover call after the phase has ended returns false and so cannot start the next phase
    // twice.
    if (!running) return false;
    // The 300th frame ends the phase: a total of 5000 in steps of 10 has reached 2990 by then and
    // jumps to the end.
    running = temp <= amount && ++phaseFrames_ < kLongestPhase;
    if (running) {
        temp += step;
        rearm(0, phase);
    }
    // The last frame writes the amount itself, because the counter can pass it: 25 in steps of 10
    // shows 10, 20, 30 and then 25.
    coins::show(text, running ? temp : amount);
    return !running;
}

void Reward_Get_New::Get_C() {
    if (!countUp(rwd_c, m_c, 1, RP_Coin, &Reward_Get_New::Get_C)) return;
    beginPhase(rwd_l, timer_L);
    Get_L();
}

void Reward_Get_New::Get_L() {
    if (!countUp(rwd_l, m_l, 1, RP_Level, &Reward_Get_New::Get_L)) return;
    beginPhase(rwd_t, kTotalTimeScale);
    Get_T();
}

void Reward_Get_New::Get_T() {
    if (countUp(rwd_t, m_Total, kTotalStep, RP_Total, &Reward_Get_New::Get_T)) finish();
}

void Reward_Get_New::all_ok() {
    countedBalance_ = coins::balance();
    // Total and counted balance are made equal, so `Btn_Save_Reward` has nothing to add.
    m_Total = countedBalance_;
    coins::show(RP_Level, m_l);
    coins::show(RP_Total, m_Total);
    finish();
}

void Reward_Get_New::finish() {
    hide(Audio);
    // Undoes the time scale of the phases before the wait is scheduled.
    timing::setScale(1);
    callAfter(kAfterCount, &Reward_Get_New::wait);
}

void Reward_Get_New::wait() { showAll({B_Next, B_Home, B_AD}); }

void Reward_Get_New::Chk_Coins() {
    ads::announce(ads::kCoinsGranted);
    m_c = coins::saturate(std::int64_t{m_c} * 2);
    const std::int64_t balance = coins::balance();
    // The doubled total would pay the whole balance, so it is taken only if that beats the pay
    // already due. Balance 500 and total 630: 500 beats 130, and the total becomes 1000. Balance
    // 100 and total 230 stay as they are. A second grant before saving finds 500 against 500 and
    // changes nothing.
    const bool paysMore = balance > std::int64_t{m_Total} - countedBalance_;
    if (!Dubal_Coin && paysMore && balance * 2 > m_Total) {
        m_Total = coins::saturate(balance * 2);
        countedBalance_ = coins::balance();
    }
    current_Coins();
    off_R();
}

void Reward_Get_New::current_Coins() {
    coins::show(RP_Coin, m_c);
    coins::show(RP_Level, m_l);
    coins::show(RP_Total, m_Total);
}

void Reward_Get_New::Btn_Save_Reward() {
    coins::add(std::int64_t{m_Total} - countedBalance_);
    // Closes the gap just paid, so a repeated call adds 0.
    countedBalance_ = m_Total;
}

COMPONENT(Reward_Get, Component) {
    FIELDS(Fight, r, timer, rwd, RP_Coin, RP_Total, c, t, temp, Get_B, Next_B, Audio, p_T, p_N);
    OPERATIONS(Get_Coin, Rmd, chk, wait);
}

void Reward_Get::onEnable() {
    // Drawn once, so showing the panel again cannot replace coins already partly collected.
    if (Fight && !drawn_) Rmd();
    chk();
}

void Reward_Get::Rmd() {
    drawn_ = true;
    r = randomBonus();
    settings::setInt(keys::kLevelCoins, r);
}

void Reward_Get::chk() {
    c = settings::getInt(keys::kLevelCoins);
    coins::show(RP_Coin, c);
    t = coins::showBalance(RP_Total);
    rwd = c != 0;
    // Stays set once coins were offered; `payOwed` pays nothing without it.
    offered_ = offered_ || rwd;
    setShown(Next_B, !rwd);
    setShown(Get_B, rwd);
    temp = c;
}

void Reward_Get::Get_Coin() {
    hide(Get_B);
    if (!rwd) return;
    if (temp > 0) {
        show(Audio);
        // One coin enters the balance as one leaves the store, so after any tick the stored number
        // is exactly what is still owed.
        coins::add(1);
        settings::setInt(keys::kLevelCoins, settings::getInt(keys::kLevelCoins) - 1);
        coins::show(RP_Coin, --temp);
        coins::showBalance(RP_Total);
        rearm(timer, &Reward_Get::Get_Coin);
        return;
    }
    rwd = false;
    if (Audio) Audio->get<audio::Source>()->setEnabled(false);
    hide(Audio);
    callAfter(kAfterCount, &Reward_Get::wait);
}

void Reward_Get::payOwed() {
    if (!offered_) return;
    // Cleared first, because both destruction and quitting call this and only one may pay.
    offered_ = false;
    rwd = false;
    temp = 0;
    // A negative stored number must not lower the balance.
    coins::add(std::max(0, settings::getInt(keys::kLevelCoins)));
    settings::setInt(keys::kLevelCoins, 0);
}

void Reward_Get::wait() {
    hide(p_T);
    show(p_N);
}
