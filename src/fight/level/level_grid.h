#pragma once

#include "platform/core/component.h"

/// The grid of level buttons. Each has its selection frame as its first child and its lock as its second.
class fightmode_levelController : public Component {
public:
    /// The level being played, from 0.
    static inline ClassWide<int> FightLevel;

    List<Ref<Object>> levels;

    void Level(int levelno);

private:
    void onCreate() override;

    DESCRIBED(fightmode_levelController);
};
