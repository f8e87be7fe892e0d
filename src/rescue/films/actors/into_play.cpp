/*
 * Switches from a film to play by showing the playable objects first and clearing the film or the
 * fade after a short delay, so that the two overlap.
 */
#include "rescue/films/actors/into_play.h"

#include "rescue/films/direction.h"
#include "rescue/films/hand_over.h"

COMPONENT(Doctor_Robot, Component) {
    FIELDS(Cut_S_L, Player_, Cam, Ui, Touc);
    OPERATIONS(InstP);
}
COMPONENT(Player_Attack, Component) { FIELDS(Fade, Fun, Spider, Pos_Rot, Enmy); }

void Doctor_Robot::onStart() {
    showAll({Player_, Cam, Ui, Touc});
    callAfter(2, &Doctor_Robot::Deleteeee);
}

void Doctor_Robot::InstP() { films::showInstructionPanel(); }

void Player_Attack::onCreate() {
    placeHero();
    show(Fade);
}

void Player_Attack::onEnable() {
    placeHero();
    show(Enmy);
    callAfter(1, &Player_Attack::Fade_Off);
}

void Player_Attack::Fade_Off() {
    placeHero();
    films::cut(Fade, Fun);
}

// Repeated at every stage of the handover, which undoes any drift of the hero in between. Does
// nothing unless both hero and mark are set.
void Player_Attack::placeHero() const {
    if (Spider && Pos_Rot) Spider->setPoseOf(*Pos_Rot);
}
