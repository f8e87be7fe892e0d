#pragma once

#include "rescue/films/direction.h"
#include "rescue/films/timeline.h"

namespace kits {
class PathMover;
}

/// Something that follows a path and reacts to the events on it. `sm` and `anim` default to its own. Only the actors
/// built on it are placed.
class PathActor : public Timeline {
public:
    Ref<kits::PathMover> sm;
    Ref<anim::ClipPlayer> anim;

    ~PathActor() override = 0;

protected:
    void pauseFor(const std::string& clip) const;
    void resumeWith(const std::string& clip) const;

private:
    void onCreate() override;

    DESCRIBED(PathActor);
};

/// A bear that is run over.
class BearAccident : public PathActor {
public:
    void Hit();

private:
    DESCRIBED(BearAccident);
};

/// A cat that is run over. It has an animator and a navigation agent.
class CatAccident : public PathActor {
public:
    void Hit();

private:
    DESCRIBED(CatAccident);
};

/// A crocodile that is trampled.
class CrocoAccident : public PathActor {
public:
    void Hit();

private:
    DESCRIBED(CrocoAccident);
};

/// A dog that gives chase and leaps.
class DogThings : public PathActor {
public:
    void IncreaseSpeed();
    void Attack();

private:
    void onStart() override;

    DESCRIBED(DogThings);
};

/// An elephant that stops to strike.
class ElephantAttack : public PathActor {
public:
    void Attack();

private:
    DESCRIBED(ElephantAttack);
};

/// A sheep that stops to drink.
class SheepThings : public PathActor {
public:
    void Drinking() { pauseFor("Eat"); }
    /// Runs on the spot: the mover stays paused.
    void PlayRun();

private:
    DESCRIBED(SheepThings);
};

/// A car that stops for good.
class StopCar : public PathActor {
public:
    void StopIt();

private:
    DESCRIBED(StopCar);
};

/// A tiger that paces and lashes out.
class TigerFight : public PathActor {
public:
    /// Stops for a clip, on the first round only...
    void PlayAnimFirst(const std::string& clip);
    /// ...or on the second, which is then the last.
    void PlayAnimSecond(const std::string& clip);
    void AttackNow();
    /// Begins the second round.
    void TrueDont();

private:
    void onStart() override;
    void interrupt(const std::string& clip);

    DESCRIBED(TigerFight);
};
