#pragma once

#include "platform/core/component.h"

class EnemiesSpawner;

/// Keeps a top-down camera over the form in play, and icons under it and under every enemy.
class MiniMapSystem : public Component {
public:
    Ref<Object> MiniMapCamera;
    Ref<Object> PlayerIcon;
    List<Ref<Object>> PlayerObjects;  ///< The last active one is shown.
    Ref<Object> EnemyIcon;            ///< A template.
    float PlayerIconY = -20;
    float MiniMapCameraHeight = 900;
    Ref<EnemiesSpawner> enemiesSpawner;
    List<Ref<Object>> EnemiesIcons;
    List<Ref<Object>> AllEnemies;
    int enemieslength = 0;

private:
    void onStart() override;
    void onPhysicsStep() override;

    DESCRIBED(MiniMapSystem);
};
