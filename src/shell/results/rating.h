#pragma once

#include "platform/core/component.h"

namespace ui {
class Image;
}

/// Opens the level-complete panel, or at one level of each game its rate-us panel first.
class ComRateUs : public Component {
public:
    // The scene that it stands in.
    bool Fight = false;
    bool Shoot_Transform = false;
    bool City_Animal_Stunt = false;

    int v = 0;                 ///< The level just played.
    int at_num = 0;            ///< The level at which a rating is asked for.
    Ref<Object> Com;           ///< The level-complete panel.
    int rus = 0;               ///< The game's place in `RateUS`.
    List<Ref<Object>> RateUS;  ///< One panel per game of the scene, each with a `Rate_US`.

    void off();
    void Show_R();
    void Show_C();

private:
    void onEnable() override;
    void choose(int panel, int level);

    DESCRIBED(ComRateUs);
};

/// Five stars to rate the game with; four or five open its store page.
class Rate_US : public Component {
public:
    bool Game = false;            ///< Inside a game scene, where a high rating closes the panel for good.
    int Val = 0;                  ///< Non-zero once that has happened.
    std::string NamePP;           ///< The settings key of `Val`.
    List<std::string> Name_Star;  ///< The rating's key for each panel of the scene.
    int Number = 0;               ///< Which of them this is.
    std::string nm_Set;           ///< The rating's key.
    int Give = 0;                 ///< Has no effect.
    Ref<Object> This_RateUS;
    Ref<Object> Next_Comp;  ///< Shown when the panel closes.
    List<Ref<ui::Image>> Star;
    Ref<Object> Thank;
    Ref<Object> Submit;
    Ref<Object> Close;  ///< Has no effect.
    int val = 0;        ///< The stored rating: the index of the last lit star.

    void Star_Give(int star);
    void gp_Close();
    /// Lights the stars of the stored rating.
    void chk();
    void GamePlay(int star);

private:
    void onEnable() override;

    DESCRIBED(Rate_US);
};
