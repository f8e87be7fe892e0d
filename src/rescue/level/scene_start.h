#pragma once

#include "ads/offers/rewarded_offer.h"

namespace ui {
class Text;
}

/// Starts the scene's game a second after loading, and carries the offer to double the balance.
class CheckForMode : public RewardedOffer {
public:
    int coins = 0;
    Ref<ui::Text> Level;
    Ref<Object> pauseBt;
    Ref<Object> timer;
    Ref<Object> Skip_Now;              ///< The film's skip button.
    List<Ref<Object>> megaRampThings;  ///< The stunt world.
    List<Ref<Object>> cityJungle;      ///< The rescue world.
    int v = 0;                         ///< The level, from 0.
    int _FBE_Lvl = 0;                  ///< The level's number in analytics events, from 1.

    void Check();
    void Skip_karo() { show(Skip_Now); }
    void Btn_2x_Coin() { AD_LS(); }
    void Chk_Coins() override;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    DESCRIBED(CheckForMode);
};

/// Shows the holder and the water of either the rescue games or the stunt game.
class Check_Mode_GP : public Component {
public:
    static inline Ref<Check_Mode_GP> cm_GP;

    Ref<Object> City_Ani;
    Ref<Object> Stunt;
    Ref<Object> Water_CA;
    Ref<Object> Water_S;
    int m = 0;  ///< The stored game.

private:
    void onCreate() override;

    DESCRIBED(Check_Mode_GP);
};

/// Shows the objects of the chosen level.
class Scene_On : public Component {
public:
    bool Active = false;
    Ref<Object> CA_Res;  ///< Shown in the city and the animal rescue.
    Ref<Object> Stu;     ///< Shown in the stunt game.
    Ref<Object> Game;    ///< Shown in all.
    int m = 0;           ///< The stored game.
    int lvl = 0;

    // For each game: one object per level, and a coin holder with one child per level.
    List<Ref<Object>> L_City;
    List<Ref<Object>> L_Ani;
    List<Ref<Object>> L_Stunt;
    Ref<Object> L_CH_Coin;
    Ref<Object> L_AH_Coin;
    Ref<Object> L_S_Coin;

private:
    void onEnable() override;
    void showLevel(const List<Ref<Object>>& levels, const Ref<Object>& coinHolder, const Ref<Object>& game);

    DESCRIBED(Scene_On);
};

/// Puts the rescuer at the chosen level's start.
class Robot_P_R_Wp : public Component {
public:
    static inline Ref<Robot_P_R_Wp> inSt;

    Ref<Object> Robot;
    Ref<Object> Spider;
    Ref<Object> Player;
    // Holders with one child per level: the start's position, its rotation, and the place to walk to.
    Ref<Object> go_Pos;
    Ref<Object> go_Rot;
    Ref<Object> go_Wp;
    int LvL = 0;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    Ref<Object> showEntry(const Ref<Object>& holder) const;

    DESCRIBED(Robot_P_R_Wp);
};

/// Turns the rescuer the way that the city's or the animal map's point faces.
class Player_Rotetion : public Component {
public:
    Ref<Object> Robot;
    Ref<Object> Spider;
    Ref<Object> City;
    Ref<Object> Ani;
    Ref<Object> Player;

private:
    void onCreate() override;

    DESCRIBED(Player_Rotetion);
};

/// For development: lets the scene be opened directly at the first level of a game.
class Test_GM : public Component {
public:
    bool Test = false;
    bool City = false;
    bool Animal = false;
    bool Stunt = false;

private:
    void onCreate() override;

    DESCRIBED(Test_GM);
};
