#pragma once

/// The panels of the fight menu. Those from `Exit` on are overlays, which leave the panel below them shown.
enum class PanelType {
    None,
    MainMenu,
    ModeSelection,
    PlayerSelection,
    LevelSelection,
    Loading,
    Exit,
    Setting,
    Store,
    DailyReward,
};
