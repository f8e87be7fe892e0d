/*
 * Shows the level page of the stored mode and later swaps it for that mode's loading panel.
 * onEnable picks the page; the level pages then call back through the Snxt_ methods, which hide
 * the page and show the panel. With Btn_Rename set, the component names buttons instead and shows
 * no page.
 */
#include "shell/levels/level_screen.h"

#include "ads/analytics.h"
#include "platform/services/settings.h"
#include "progress/city_record.h"
#include "progress/coins.h"
#include "progress/keys.h"
#include "progress/modes.h"

namespace {

using progress::GameMode;
using progress::RescueGame;

constexpr std::pair<GameMode, RescueGame> kGameOfMode[] = {
    {GameMode::CityRescue, RescueGame::City},
    {GameMode::AnimalRescue, RescueGame::Animal},
    {GameMode::Stunt, RescueGame::Stunt},
    {GameMode::Puzzle, RescueGame::Puzzle},
};

// Names count from 0, and LevelUI::onEnable reads such a name back as a number.
void nameByPlace(const List<Ref<Object>>& buttons) {
    for (int i = 0; i < buttons.count(); ++i) buttons[i]->setName(std::to_string(i));
}

void handOver(const Ref<Object>& page, const Ref<Object>& loading) {
    hide(page);
    show(loading);
}

}  // namespace

COMPONENT(LS_Check, RewardedOffer) {
    FIELDS(M0, M1, M2, M345, M6, L0, L1, L2, L345, L6);
    FIELDS(coin, mode, Back_Scene, This_Scene, Btn_Rename, Mb_St, Mb_Tr, _FBE_Lvl_Act);
    OPERATIONS(Snxt_Shoot, Snxt_Trans, Snxt_Fight, Snxt_Rescue, Snxt_Puzz, Get_Coins, S_Back, S_This);
}

void LS_Check::onEnable() {
    RewardedOffer::onEnable();
    coin = coins::balance();
    if (Btn_Rename) {
        nameByPlace(Mb_St);
        nameByPlace(Mb_Tr);
        return;
    }
    settings::setInt(keys::kChoosingHero, 0);
    mode = settings::getInt(keys::kCurrentMode);
    // The rescue grid reads the game as soon as it is shown.
    for (const auto& [card, game] : kGameOfMode) {
        // A mode outside the table leaves the stored rescue game unchanged.
        if (card == progress::currentMode()) progress::setRescueGame(game);
    }
    // Indexed by mode: 3, 4 and 5 share M345, and a mode outside 0 to 6 shows no page.
    const List<Ref<Object>> pageOfMode{M0, M1, M2, M345, M345, M345, M6};
    if (pageOfMode.has(mode)) show(pageOfMode[mode]);
    if (_FBE_Lvl_Act) analytics::report("Level_Open");
}

void LS_Check::Snxt_Shoot() {
    // LS_ST::SelectLevel sets the level in Data without calling SaveData, so it is saved here
    // before loading shows.
    Data::SaveData();
    handOver(M0, L0);
}

void LS_Check::Snxt_Trans() {
    Data::SaveData();
    handOver(M2, L2);
}

void LS_Check::Snxt_Fight() { handOver(M1, L1); }

void LS_Check::Snxt_Rescue() {
    // Without a rescue game the page stays up.
    if (progress::rescueKeys()) handOver(M345, L345);
}

void LS_Check::Snxt_Puzz() { handOver(M6, L6); }

void LS_Check::Chk_Coins() {
    grantDoubling();
    coin = coins::balance();
}
