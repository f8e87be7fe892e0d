#pragma once

#include "platform/core/ref.h"

/// What the shell's in-level panels ask of the rescue scene's controller, which sets `current` when it is created.
class RescueFlow {
public:
    static inline Ref<RescueFlow> current;

    virtual ~RescueFlow() = default;

    virtual void home_CP() = 0;
    virtual void Next() = 0;
    virtual void GameRestart() = 0;
    virtual void Resume() = 0;
};

/// What the shell's in-level panels ask of the city scene's controller, which sets `current` when it is created.
class CityFlow {
public:
    static inline Ref<CityFlow> current;

    virtual ~CityFlow() = default;

    virtual void BackToMainMenu() = 0;
    virtual void NextLevel() = 0;
    virtual void restart_FP() = 0;
    /// The level's score target, which the level-end panel pays as the bonus.
    virtual int levelScore() const = 0;
};
