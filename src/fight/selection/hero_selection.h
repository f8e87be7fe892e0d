#pragma once

#include "fight/selection/player_type.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

/// The hero panel: shows the chosen hero and covers those that are locked.
class PlayerSelection_FightM : public Component {
public:
    static inline Ref<PlayerSelection_FightM> instance;

    std::string Pref = "PlayerFight";
    Ref<ui::Text> PlayerNameTxt;
    Ref<Object> Players;                   ///< Holds the models; shown with the panel.
    List<Ref<Object>> Players_InSelction;  ///< The models, in the order of `fight::slotOf`.
    List<Ref<ui::Button>> PBtns;           ///< In that order too.
    List<Ref<ui::Button>> LockBtns;        ///< By hero.
    Shared<render::Texture> Normal;
    Shared<render::Texture> HighLighted;
    Ref<Object> PlayersVideoPanel;  ///< The unlock area.
    List<Ref<Object>> PlayerBgs;    ///< Its page for each hero.
    int CurrentPlayer = 0;          ///< Has no effect.

    void UpdateLockSystem();
    void SelectedPlayer(int hero);
    void PlayerVideoPanel(int hero);
    void Back();

private:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onDisable() override { hide(Players); }

    DESCRIBED(PlayerSelection_FightM);
};

/// A hero's button.
class SelectPlayer : public Component {
public:
    PlayerType CurrentPlayer = PlayerType::Spider;

    void OnPlayerBtnClick();

    DESCRIBED(SelectPlayer);
};

namespace fight {

/// Puts a hero into the fight and highlights it, as far as the scene has a controller and a hero panel.
void chooseHero(PlayerType hero);

}  // namespace fight
