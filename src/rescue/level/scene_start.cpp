/*
 * Prepares a level's scene from the stored game and the chosen level: shows the world, water and
 * level objects that belong to it, puts the hero at the start and, when testing is on, resets the
 * stored progress. The work is spread over the engine's callbacks. Heroes are picked on creation,
 * level objects and the start pose are set on each enabling, and the game manager is enabled by a
 * timer armed at start. The components agree because each asks the same stored choices, not
 * because they call one another.
 */
#include "rescue/level/scene_start.h"

#include "ads/analytics.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "progress/coins.h"
#include "progress/keys.h"
#include "progress/modes.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"

using progress::RescueGame;

namespace {

constexpr float kStartDelay = 1;
constexpr float kSkipButtonDelay = 6;

}  // namespace

COMPONENT(CheckForMode, RewardedOffer) {
    FIELDS(coins, Level, pauseBt, timer, Skip_Now, megaRampThings, cityJungle, v, _FBE_Lvl);
    OPERATIONS(Check, Skip_karo, Btn_2x_Coin);
}

void CheckForMode::onCreate() {
    v = rescue::chosenLevel();
    Level->text = fmt::format("Level : {}", rescue::chosenLevelNumber());
}

void CheckForMode::onEnable() {
    coins = coins::balance();
    // The balance is read before this test, so `coins` is refreshed even when no start event is
    // reported.
    if (!progress::rescueKeys()) return;
    _FBE_Lvl = rescue::chosenLevelNumber();
    analytics::report(fmt::format("{}{}_Str", rescue::eventPrefix(), _FBE_Lvl));
}

void CheckForMode::onStart() { callAfter(kStartDelay, &CheckForMode::Check); }

void CheckForMode::Check() {
    // If neither game is chosen, both worlds stay as the scene has them and the manager is not
    // enabled here.
    if (rescue::isRescueGame()) {
        GameManager::instance->setEnabled(true);
        hideAll(megaRampThings);
        showAll(cityJungle);
        // Counted from this check, so the skip button appears about 1 + 6 = 7 seconds after
        // onStart.
        callAfter(kSkipButtonDelay, &CheckForMode::Skip_karo);
    } else if (rescue::isStuntGame()) {
        showAll(megaRampThings);
        hideAll(cityJungle);
        showAll({pauseBt, timer});
    }
}

void CheckForMode::Chk_Coins() {
    grantDoubling();
    // Read again after the grant, because `coins` still holds the balance from onEnable.
    coins = coins::balance();
}

COMPONENT(Check_Mode_GP, Component) { FIELDS(City_Ani, Stunt, Water_CA, Water_S, m); }

void Check_Mode_GP::onCreate() {
    cm_GP = this;
    m = settings::getInt(keys::kRescueGame);
    if (rescue::isRescueGame()) {
        hideAll({Stunt, Water_S});
        showAll({City_Ani, Water_CA});
    } else if (rescue::isStuntGame()) {
        hideAll({City_Ani, Water_CA});
        showAll({Water_S, Stunt});
    }
}

COMPONENT(Scene_On, Component) {
    FIELDS(Active, CA_Res, Stu, Game, m, lvl, L_City, L_Ani, L_Stunt, L_CH_Coin, L_AH_Coin, L_S_Coin);
}

void Scene_On::onEnable() {
    m = settings::getInt(keys::kRescueGame);
    if (!Active) return;
    const RescueGame game = progress::rescueGame();
    // At most one of these matches. With no game stored, none does and only `Game` is shown.
    if (game == RescueGame::City) showLevel(L_City, L_CH_Coin, CA_Res);
    if (game == RescueGame::Animal) showLevel(L_Ani, L_AH_Coin, CA_Res);
    if (game == RescueGame::Stunt) showLevel(L_Stunt, L_S_Coin, Stu);
    show(Game);
}

void Scene_On::showLevel(const List<Ref<Object>>& levels, const Ref<Object>& coinHolder, const Ref<Object>& game) {
    lvl = rescue::checkedIndex(rescue::chosenLevel(), progress::kRescueLevels, "level");
    // A list too short for the level is passed over, and the coin holder and the game's object are
    // still handled.
    if (levels.has(lvl)) show(levels[lvl]);
    if (coinHolder) {
        show(coinHolder);
        show(coinHolder->child(lvl));
        hide(coinHolder->child(lvl));
    }
    show(game);
}

COMPONENT(Robot_P_R_Wp, Component) { FIELDS(Robot, Spider, Player, go_Pos, go_Rot, go_Wp, LvL); }

void Robot_P_R_Wp::onCreate() {
    // showEntry only ever adds an entry, so all of them are hidden here first; onEnable then shows
    // the level's own.
    hideAll(go_Wp->children());
    Player = rescue::chosenHero(Robot, Spider);
    inSt = this;
}

void Robot_P_R_Wp::onEnable() {
    // Outside the rescue games `LvL` is left alone, so its default of 0 picks each holder's first
    // child. The check uses the child count of `go_Pos` only, so `go_Rot` and `go_Wp` need at
    // least as many children.
    if (rescue::isRescueGame()) LvL = rescue::checkedIndex(rescue::chosenLevel(), go_Pos->childCount(), "start");
    Player->setPosition(showEntry(go_Pos)->position());
    Player->setRotation(showEntry(go_Rot)->rotation());
    showEntry(go_Wp);
}

void Robot_P_R_Wp::onDisable() { hideAll({go_Pos, go_Rot, go_Wp}); }

Ref<Object> Robot_P_R_Wp::showEntry(const Ref<Object>& holder) const {
    const Ref<Object> entry = holder->child(LvL);
    // The holder has to be shown along with its entry because onDisable hides the holders.
    showAll({holder, entry});
    return entry;
}

COMPONENT(Player_Rotetion, Component) { FIELDS(Robot, Spider, City, Ani, Player); }

void Player_Rotetion::onCreate() {
    Player = rescue::chosenHero(Robot, Spider);
    // The hero is picked before this return, so `Player` is set in the stunt game too; only the
    // turn is left out.
    if (!rescue::isRescueGame()) return;
    Player->setRotation((progress::rescueGame() == RescueGame::City ? City : Ani)->rotation());
}

COMPONENT(Test_GM, Component) { FIELDS(Test, City, Animal, Stunt); }

void Test_GM::onCreate() {
    if (!Test) return;
    progress::setRescueGame(RescueGame::None);
    for (const char* key : {keys::kCityRescueLevel, keys::kAnimalRescueLevel, keys::kStuntLevel}) {
        settings::setInt(key, 0);
    }
    // Later flags win: with City and Stunt both set, the stored game ends as Stunt. With none set
    // it stays None.
    if (City) progress::setRescueGame(RescueGame::City);
    if (Animal) progress::setRescueGame(RescueGame::Animal);
    if (Stunt) progress::setRescueGame(RescueGame::Stunt);
}
