#pragma once

#include "shell/shop/selection_shop.h"

namespace render {
class Texture;
}

/// The shop of the rescue scene's eight heroes.
class Robo_Selection : public SelectionShop {
public:
    bool Diff = false;  ///< Browsing also steps the preview's animation.
    int d = 0;          ///< That step.
    int r_no = 0;       ///< The hero shown.
    Ref<Object> _Ui;    ///< Hidden during the wait for an advert.

    void Btn_2x_Coin() { AD_LS(); }
    void AD_LS() override;
    void off_R() override;
    void CarCheck() override;

private:
    void onEnable() override;
    void browse(int direction) override;
    Keys shopKeys() const override { return {"CurrentRobo", "Robo", 7}; }
    int& shownItem() override { return r_no; }

    DESCRIBED(Robo_Selection);
};

/// A hero's card: the one shown last is the hero of the rescue scene.
class myRS : public Component {
public:
    bool Robot = false;
    bool Spider = false;  ///< Wins over `Robot`.
    int number = 0;
    bool Other = false;  ///< Also switch `Other_Obj`, which holds one object per spider hero.
    int go = 0;          ///< This hero's place in it.
    List<Ref<Object>> Other_Obj;
    bool _Other = false;  ///< Show this hero's object; otherwise all stay hidden.

private:
    void onEnable() override;

    DESCRIBED(myRS);
};

/// A city hero's card: the one shown last is the hero of the city and open-world games.
class z_Spdy_How : public Component {
public:
    int Spider_Number = 0;   ///< The body.
    int Spider_Texture = 0;  ///< The suit.

private:
    void onEnable() override;

    DESCRIBED(z_Spdy_How);
};

/// Keeps the title picture of the chosen kind of hero in its image.
class RS_Tit : public Component {
public:
    Shared<render::Texture> R;  ///< For a robot.
    Shared<render::Texture> S;  ///< For a spider hero.

private:
    void onEnable() override;
    void check();

    DESCRIBED(RS_Tit);
};
