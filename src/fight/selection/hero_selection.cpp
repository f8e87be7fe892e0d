/*
 * Keeps the hero panel in step with the current hero and with the heroes that are owned. Opening
 * the panel removes the locks of owned heroes and highlights the current one. A press on a hero's
 * button goes through chooseHero, which tells the controller first and then the panel. Locks and
 * unlock pages are indexed by hero number, but buttons and models by slotOf.
 */
#include "fight/selection/hero_selection.h"

#include "fight/level/balances.h"
#include "fight/level/controller.h"
#include "fight/screens/buttons.h"
#include "fight/screens/scene_menus.h"
#include "fight/sound/sound_manager.h"

namespace {

constexpr const char* kHeroNames[fight::kHeroCount] = {"SPIDER", "DEADX", "MONSTER"};

}  // namespace

COMPONENT(PlayerSelection_FightM, Component) {
    FIELDS(Pref, PlayerNameTxt, Players, Players_InSelction, PBtns, LockBtns, Normal, HighLighted);
    FIELDS(PlayersVideoPanel, PlayerBgs, CurrentPlayer);
    OPERATIONS(UpdateLockSystem, SelectedPlayer, PlayerVideoPanel, Back);
}

void PlayerSelection_FightM::onEnable() {
    // Hero 0 is made owned before UpdateLockSystem runs, so that its lock is hidden as well.
    fight::setOwned(Pref, 0);
    show(Players);
    UpdateLockSystem();
    SelectedPlayer(static_cast<int>(*FightMode_GameManager::CurrentPlayer));
}

void PlayerSelection_FightM::UpdateLockSystem() {
    for (int hero = 0; hero < LockBtns.count(); ++hero) {
        if (LockBtns[hero] && fight::isOwned(Pref, hero)) hide(LockBtns[hero]->object());
    }
}

void PlayerSelection_FightM::SelectedPlayer(int hero) {
    for (int slot = 0; slot < PBtns.count(); ++slot) {
        fight::setPicture(PBtns[slot], Normal);
        // The keys step on from the hero that is highlighted.
        const auto portrait = PBtns[slot]->sibling<UICharSelectionPortrait>();
        if (portrait) portrait->Selected = hero >= 0 && hero < fight::kHeroCount && slot == fight::slotOf(hero);
    }
    hideAll(Players_InSelction);
    // A number out of range leaves no button highlighted and no model shown, while the name keeps
    // its last text.
    if (hero < 0 || hero >= fight::kHeroCount) return;
    // slotOf turns heroes 0, 1 and 2 into slots 0, 2 and 1, so hero 1 lights the third button.
    fight::setPicture(PBtns[fight::slotOf(hero)], HighLighted);
    PlayerNameTxt->setText(kHeroNames[hero]);
    show(Players_InSelction[fight::slotOf(hero)]);
}

void PlayerSelection_FightM::PlayerVideoPanel(int hero) {
    show(PlayersVideoPanel);
    hideAll(PlayerBgs);
    show(PlayerBgs[hero]);
}

void PlayerSelection_FightM::Back() {
    hide(object());
    fight::click();
}

COMPONENT(SelectPlayer, Component) {
    FIELDS(CurrentPlayer);
    OPERATIONS(OnPlayerBtnClick);
}

void SelectPlayer::OnPlayerBtnClick() { fight::chooseHero(CurrentPlayer); }

void fight::chooseHero(PlayerType hero) {
    if (const auto controller = FightMode_GameManager::instance) controller->OnPlayerInGame(static_cast<int>(hero));
    if (const auto panel = PlayerSelection_FightM::instance) panel->SelectedPlayer(static_cast<int>(hero));
}
