#pragma once

#include "platform/physics/listeners.h"
#include "rescue/films/timeline.h"

// Actors that find their own way with a navigation agent.

/// Walks to its first point, collapses and opens the level's instruction.
class GoToDestination2 : public Component {
public:
    List<Ref<Object>> destinationPoints;
    int count = 0;  ///< The index of the point.

private:
    void onStart() override { startRoutine(collapse()); }
    void onFrame() override;
    Routine collapse();

    DESCRIBED(GoToDestination2);
};

/// A passer-by who after a while runs to `dest`, or drops if tagged "Dead".
class SetCivillianDestination : public Timeline {
public:
    Ref<Object> dest;

private:
    void onStart() override;
    void Check();

    DESCRIBED(SetCivillianDestination);
};

/// A sheep that walks home.
class SheepSaved : public Component {
public:
    List<Ref<Object>> destinations;
    int count = 0;  ///< The index of the destination.

private:
    void onFrame() override;

    DESCRIBED(SheepSaved);
};

/// A tiger that runs off when the player comes near, and vanishes at a "Destiny" collider.
class TigerEscape : public Component, public physics::ContactListener {
public:
    List<Ref<Object>> destinationPoints;
    int count = 0;  ///< The index of the point.

private:
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(TigerEscape);
};
