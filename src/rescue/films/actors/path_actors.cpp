/*
 * Actors couple a path mover with a clip player and answer outside calls by halting, resuming or
 * stopping the one and changing the clip on the other. Both references are filled in on creation,
 * so no reaction may be called before that. A strike that ends by itself pairs pauseFor() with a
 * timed resumeWith(), while the hits have no such return. The tigers also share
 * TigerLionFight::secondTurn, which decides which of two reactions goes through.
 */
#include "rescue/films/actors/path_actors.h"

#include "platform/animation/clip_player.h"
#include "platform/kits/movers/path_mover.h"
#include "platform/navigation/agent.h"
#include "rescue/films/animals/tiger_films.h"

using namespace films;

COMPONENT(PathActor, Timeline) { FIELDS(sm, anim); }
COMPONENT(BearAccident, PathActor) { OPERATIONS(Hit); }
COMPONENT(CatAccident, PathActor) { OPERATIONS(Hit); }
COMPONENT(CrocoAccident, PathActor) { OPERATIONS(Hit); }
COMPONENT(DogThings, PathActor) { OPERATIONS(IncreaseSpeed, Attack); }
COMPONENT(ElephantAttack, PathActor) { OPERATIONS(Attack); }
COMPONENT(SheepThings, PathActor) { OPERATIONS(Drinking, PlayRun); }
COMPONENT(StopCar, PathActor) { OPERATIONS(StopIt); }
COMPONENT(TigerFight, PathActor) { OPERATIONS(PlayAnimFirst, PlayAnimSecond, AttackNow, TrueDont); }

// Pure in the class, yet it needs a body, because the destructors of the derived actors call it.
PathActor::~PathActor() = default;

void PathActor::onCreate() {
    if (!sm) sm = sibling<kits::PathMover>();
    if (!anim) anim = clipsOf(object());
}

void PathActor::pauseFor(const std::string& clip) const {
    sm->pause();
    anim->play(clip);
}

void PathActor::resumeWith(const std::string& clip) const {
    sm->resume();
    anim->play(clip);
}

void BearAccident::Hit() {
    anim->play("Death");
    sm->stop();
}

/// A component of the rotation serves as the pitch in degrees, which leaves the cat on its side.
void CatAccident::Hit() {
    setFlag(object(), "idle", true);
    sm->stop();
    // The agent goes off along with the mover, so that neither carries the cat on once it is laid
    // down.
    sibling<nav::Agent>()->setEnabled(false);
    object().setLocalEulerAngles({object().localRotation().x, 90, -90});
}

void CrocoAccident::Hit() {
    anim->play("Death");
    // At 0.7 a clip of one second takes about 1.4 seconds.
    anim->setClipSpeed("Death", 0.7f);
}

void DogThings::onStart() { anim->setClipSpeed("Run", 0.57f); }

// Adds up over calls: a speed of 3 becomes 3.72, then 4.44.
void DogThings::IncreaseSpeed() { sibling<nav::Agent>()->speed += 0.72f; }

// Delays count from the step before: the leap starts at 2.5 seconds, the path halts at 2.9 and the
// run resumes at 4.6.
void DogThings::Attack() {
    play({
        {2.5f, "Jump", playing(anim, "JumpLow")},
        {0.4f, "PauseIt", [this] { sm->pause(); }},
        {1.7f, "ResumeIt", [this] { resumeWith("Run"); }},
    });
}

void ElephantAttack::Attack() {
    pauseFor("Attack");
    play({{1.9f, "PlayRun", [this] { resumeWith("Run"); }}});
}

void SheepThings::PlayRun() { anim->play("Run"); }

void StopCar::StopIt() { sm->stop(); }

// The strike at 1 second halts the tiger until 2.2; those at 5.2 and 9.5 change the clip and leave
// the mover alone.
void TigerFight::onStart() {
    play({
        {1, "PauseIt", [this] { pauseFor("Attack"); }},
        {1.2f, "Resume2", [this] { resumeWith("Walk"); }},
        {3, "Attack2", playing(anim, "Attack")},
        {1.3f, "PlayWalk", playing(anim, "Walk")},
        {3, "Attack3", playing(anim, "Attack")},
        {1.3f, "PlayWalk2", playing(anim, "Walk")},
    });
}

void TigerFight::interrupt(const std::string& clip) {
    pauseFor(clip);
    play({{1.7f, "ResumeIt", [this] { resumeWith("Walk"); }}});
}

void TigerFight::PlayAnimFirst(const std::string& clip) {
    if (!*TigerLionFight::secondTurn) interrupt(clip);
}

void TigerFight::PlayAnimSecond(const std::string& clip) {
    if (!*TigerLionFight::secondTurn) return;
    // Looping ends before the mover is resumed, so that no further round follows this one.
    sm->loopMode = kits::LoopMode::None;
    interrupt(clip);
}

// Neither step resumes the mover, so the tiger stays where it strikes.
void TigerFight::AttackNow() {
    play({{0, "Attack", [this] { pauseFor("Attack"); }}, {1.2f, "SecondAttack", playing(anim, "Attack Paw")}});
}

void TigerFight::TrueDont() { TigerLionFight::secondTurn = true; }
