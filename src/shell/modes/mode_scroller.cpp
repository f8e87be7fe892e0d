/*
 * Runs the mode page. Enabling it resets the current mode and redraws the locks from the settings;
 * a tap then passes through `Select_Mode`, `openCard`, `S_Next` and `Gameplay`, with `mode`
 * carrying the choice between them, even across a delayed call. A locked card stops at the unlock
 * page instead. The card number serves as `GameMode` value, index into `kModeUnlocked`, place in
 * `cards()` and child index of the note, so these orders must agree.
 */
#include "shell/modes/mode_scroller.h"

#include "ads/analytics.h"
#include "platform/services/settings.h"
#include "progress/city_record.h"
#include "progress/keys.h"
#include "progress/modes.h"

namespace {

using progress::GameMode;

enum CardChild { kLockMark = 1, kSelectedFrame, kHandHint };

constexpr int kOpen = 1;
constexpr float kInterstitialDelay = 0.1f;

// Any stored value other than 1 counts as locked.
bool isLocked(int card) { return settings::getInt(keys::kModeUnlocked.at(card)) != kOpen; }

}  // namespace

COMPONENT(ModeSelectionnew, RewardedOffer) {
    FIELDS(chk_Anim, M_Ani, pnl_This, pnl_Next, timeR, Unlocked, Btn_select, chk_Dely, cD_time, AD_Int);
    FIELDS(Select, Bg_This, Bg_After, M0_Sho, M1_Fig, M2_Tran, M3_Cit, M4_Ani, M5_Stu, M6_Puz);
    FIELDS(MS_Player_Load, MS_GP_Loading, MF_Player_Load, MF_GP_Loading, MCT_Player_Load, MC_GP_Loading);
    FIELDS(Next_Scene, Back_Scene, This_Scene, coinsText, mode, coin);
    OPERATIONS(Select_Mode, S_Next, Gameplay, Lock, Off_Note_ul_After, Hand, Btn_Cancel, Get_Coins, Btn_2x_Coin);
    OPERATIONS(S_Back, S_This, Scroller_Open, Coins, Int_Show);
}

void ModeSelectionnew::onCreate() {
    timing::setScale(1);
    if (chk_Anim) {
        analytics::report("Mode_Open");
        // Without `M_Ani` the return skips the timed call below; with it, `pnl_This` stays up
        // until that call swaps the panels.
        if (!M_Ani) {
            Scroller_Open();
            return;
        }
        hide(pnl_Next);
        show(pnl_This);
    }
    callAfter(timeR, &ModeSelectionnew::Scroller_Open);
}

void ModeSelectionnew::onEnable() {
    RewardedOffer::onEnable();
    if (AD_Int) ads::loadInterstitial();
    if (chk_Anim) {
        // Stored before `Lock` reads the same keys below, so the cards are already drawn open on
        // this enable.
        if (Unlocked) {
            for (const char* key : keys::kModeUnlocked) settings::setInt(key, kOpen);
        }
        progress::setCurrentMode(GameMode::Shoot);
        settings::setInt(keys::kChoosingHero, 0);
        Coins();
        Lock();
    }
    callAfter(kInterstitialDelay, &ModeSelectionnew::Int_Show);
}

void ModeSelectionnew::Scroller_Open() {
    hide(pnl_This);
    show(pnl_Next);
}

void ModeSelectionnew::Coins() { coin = coins::keepShown(coinsText, *this, &ModeSelectionnew::Coins); }

void ModeSelectionnew::Int_Show() {
    if (!AD_Int) return;
    ads::showInterstitial();
    callAfter(ads::kInterstitialReload, ads::loadInterstitial);
}

void ModeSelectionnew::Lock() {
    const List<Ref<Object>> all = cards();
    for (int card = 0; card < all.count(); ++card) {
        setShown(all[card]->child(kLockMark), isLocked(card));
        hide(all[card]->child(kSelectedFrame));
    }
    hide(Select);
    hide(Bg_After);
    Off_Note_ul_After();
}

void ModeSelectionnew::Off_Note_ul_After() { hideAll(Bg_After->child(0)->children()); }

void ModeSelectionnew::Hand() {
    for (const Ref<Object>& card : cards()) hide(card->child(kHandHint));
}

void ModeSelectionnew::Select_Mode(int number) {
    cancelAllCalls(&ModeSelectionnew::Coins, &RewardedOffer::gr_u, &RewardedOffer::waitAD_now);
    // Clears the previous card's frame, the `Select` button and the unlock page, so that only the
    // new choice shows.
    Lock();
    mode = number;
    const auto chosen = static_cast<GameMode>(number);
    progress::setCurrentMode(chosen);
    if (cards().has(number)) openCard();
    // `Data` follows the current mode, so this must come after `setCurrentMode`.
    if (chosen == GameMode::Shoot || chosen == GameMode::Transform) {
        Data::followCurrentMode();
        Data::SaveData();
    }
    Hand();
}

void ModeSelectionnew::openCard() {
    if (isLocked(mode)) {
        // The note has the card's number: locked card 3 shows child 3. `Lock` has hidden the other
        // notes.
        show(Bg_After->child(0)->child(mode));
        hide(Bg_This);
        show(Bg_After);
    } else {
        show(cards()[mode]->child(kSelectedFrame));
        // `Btn_select` wins over `chk_Dely`; with neither set the tap goes on at once.
        if (Btn_select) {
            show(Select);
        } else if (chk_Dely) {
            callAfter(cD_time, &ModeSelectionnew::S_Next);
        } else {
            S_Next();
        }
    }
}

void ModeSelectionnew::S_Next() {
    // Fight goes on only through its loading panel, since `Gameplay` returns for it.
    if (static_cast<GameMode>(mode) == GameMode::Fight && MF_Player_Load) {
        showLoading(MF_GP_Loading);
    } else {
        Gameplay();
    }
}

void ModeSelectionnew::Gameplay() {
    const bool shoot = static_cast<GameMode>(mode) == GameMode::Shoot;
    if (!shoot && static_cast<GameMode>(mode) != GameMode::Transform) return;
    // Past the guard above, `shoot` being false means Transform, so each conditional picks between
    // just these two.
    if (shoot ? MS_Player_Load : MCT_Player_Load) {
        showLoading(shoot ? MS_GP_Loading : MC_GP_Loading);
    } else {
        scenes::load(Next_Scene);
    }
}

void ModeSelectionnew::showLoading(const Ref<Object>& panel) {
    hide(Bg_This);
    show(panel);
}

void ModeSelectionnew::Chk_Coins() {
    grantDoubling();
    // Read again after the grant, so that `coin` and the text hold the new balance.
    coin = coins::showBalance(coinsText);
}
