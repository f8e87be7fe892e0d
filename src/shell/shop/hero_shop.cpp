/*
 * Adds the hero preview and its settings to the common shop, and lets cards record the hero they
 * show. The shop's overrides extend the base steps, so browsing there still ends in the ownership
 * check, which also saves the hero shown.
 */
#include "shell/shop/hero_shop.h"

#include "platform/render/texture.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "progress/keys.h"
#include "shell/shop/hero_preview.h"

namespace {

constexpr auto kHeroShown = "Robo_Chg";
constexpr float kTitlePeriod = 0.01f;

}  // namespace

COMPONENT(Robo_Selection, SelectionShop) {
    FIELDS(Diff, d, r_no, _Ui);
    OPERATIONS(Btn_2x_Coin);
}

void Robo_Selection::onEnable() {
    d = 0;
    SelectionShop::onEnable();
}

void Robo_Selection::browse(int direction) {
    if (Diff) {
        // Eight steps wrap both ways: back from 0 gives (0 - 1 + 8) % 8 = 7.
        d = (d + direction + Robo_Ani::kSteps) % Robo_Ani::kSteps;
        if (Robo_Ani::inSt_ani) Robo_Ani::inSt_ani->Animation_Click(d);
    }
    SelectionShop::browse(direction);
}

void Robo_Selection::CarCheck() {
    SelectionShop::CarCheck();
    settings::setInt(kHeroShown, r_no);
}

void Robo_Selection::AD_LS() {
    hide(_Ui);
    SelectionShop::AD_LS();
}

void Robo_Selection::off_R() {
    SelectionShop::off_R();
    show(_Ui);
}

COMPONENT(myRS, Component) { FIELDS(Robot, Spider, number, Other, go, Other_Obj, _Other); }

void myRS::onEnable() {
    if (Robot || Spider) settings::setString(keys::kHeroKind, Spider ? keys::kSpiderHero : keys::kRobotHero);
    settings::setInt(keys::kHeroNumber, number);
    if (!Other) return;
    // Spider heroes have even numbers here, so number 6 gives place 2; any other number leaves the
    // place as set.
    if (const int place = List<int>{2, 4, 6, 8}.indexOf(number); place >= 0) go = place;
    showOnly(Other_Obj, _Other ? go : -1);
}

COMPONENT(z_Spdy_How, Component) { FIELDS(Spider_Number, Spider_Texture); }

void z_Spdy_How::onEnable() {
    settings::setInt(keys::kCityHeroBody, Spider_Number);
    settings::setInt(keys::kCityHeroSuit, Spider_Texture);
}

COMPONENT(RS_Tit, Component) { FIELDS(R, S); }

void RS_Tit::onEnable() { check(); }

void RS_Tit::check() {
    const std::string kind = settings::getString(keys::kHeroKind);
    // No stored kind counts as a robot, and an unknown kind leaves the picture alone.
    if (kind.empty() || kind == keys::kRobotHero) sibling<ui::Image>()->picture = R;
    if (kind == keys::kSpiderHero) sibling<ui::Image>()->picture = S;
    // The card that changes the kind does not notify this title, so it keeps asking.
    rearm(kTitlePeriod, &RS_Tit::check);
}
