/*
 * Chooses the panel that follows a level and handles its stars. `ComRateUs` compares the level
 * played with `at_num` and opens either `Com` or the game's rating panel, telling its `Rate_US`
 * which number it is. `Rate_US` turns that number into a settings key, and stores and redraws the
 * rating under it.
 */
#include "shell/results/rating.h"

#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "progress/city_record.h"
#include "progress/keys.h"
#include "progress/modes.h"
#include "shell/links/links.h"

namespace {

constexpr int kThirdStar = 2;
constexpr int kFifthStar = 4;

}  // namespace

COMPONENT(ComRateUs, Component) {
    FIELDS(Fight, Shoot_Transform, City_Animal_Stunt, v, at_num, Com, rus, RateUS);
    OPERATIONS(off, Show_R, Show_C);
}

void ComRateUs::onEnable() {
    // Starts with everything hidden; if no game matches below, it stays so.
    off();
    if (Fight) choose(0, settings::getInt(keys::kFightLevel));
    if (Shoot_Transform) {
        if (progress::currentMode() == progress::GameMode::Shoot) choose(0, Data::get().selectedLevel);
        if (progress::currentMode() == progress::GameMode::Transform) choose(1, Data::get().selectedLevel);
    }
    // The result can be empty, so it is tested before its index and level key are used.
    if (const auto game = progress::rescueKeys(); game && City_Animal_Stunt) {
        choose(game->index, settings::getInt(game->level));
    }
}

void ComRateUs::choose(int panel, int level) {
    rus = panel;
    v = level;
    if (v == at_num) {
        Show_R();
    } else {
        Show_C();
    }
}

void ComRateUs::off() {
    hide(Com);
    hideAll(RateUS);
}

void ComRateUs::Show_R() {
    hide(Com);
    // Set before the panel is shown, because `Rate_US::onEnable` picks its key by `Number`.
    RateUS[rus]->get<Rate_US>()->Number = rus;
    show(RateUS[rus]);
}

void ComRateUs::Show_C() {
    hideAll(RateUS);
    show(Com);
}

COMPONENT(Rate_US, Component) {
    FIELDS(Game, Val, NamePP, Name_Star, Number, nm_Set, Give, This_RateUS, Next_Comp, Star, Thank, Submit, Close, val);
    OPERATIONS(Star_Give, gp_Close, chk, GamePlay);
}

void Rate_US::onEnable() {
    nm_Set = Name_Star[Number];
    if (Game) {
        Val = settings::getInt(NamePP);
        if (Val != 0) {
            gp_Close();
            return;
        }
    }
    hideAll({Thank, Submit});
    chk();
}

void Rate_US::chk() {
    val = settings::getInt(nm_Set);
    // The rating is an index, so a stored 2 lights three stars.
    for (int i = 0; i < Star.count(); ++i) Star[i]->color = i <= val ? colors::kWhite : colors::kBlack;
    if (val >= kThirdStar) showAll({Thank, Submit});
}

void Rate_US::Star_Give(int star) {
    // Stored first, since `chk` below lights the stars from the setting.
    settings::setInt(nm_Set, star);
    if (star > kThirdStar) {
        links::openStorePage();
    } else {
        chk();
        showAll({Thank, Submit});
    }
    GamePlay(star);
}

void Rate_US::GamePlay(int star) {
    // Only indexes 3 and 4, the fourth and fifth stars, close the panel for good.
    if (!Game || star <= kThirdStar || star > kFifthStar) return;
    settings::setInt(NamePP, 1);
    gp_Close();
}

void Rate_US::gp_Close() {
    hide(This_RateUS);
    show(Next_Comp);
}
