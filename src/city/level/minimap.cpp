/*
 * Draws the minimap from real objects: onStart gathers the spawner's three enemy pools and spawns
 * an icon for each enemy, and each physics step places the icons and the camera. EnemiesIcons and
 * AllEnemies are parallel lists, so index i must mean the same enemy in both.
 */
#include "city/level/minimap.h"

#include "city/enemies/spawner.h"

namespace {

bool isActive(const Ref<Object>& object) { return object && object->active(); }

void mark(const Ref<Object>& icon, const Ref<Object>& subject, float height) {
    setShown(icon, isActive(subject));
    if (!isActive(subject)) return;
    // Only the turn about the vertical axis is copied, so an icon stays level when its subject
    // pitches or rolls.
    icon->setPose(math::flat(subject->position()) + math::kUp * height, math::euler(0, subject->eulerAngles().y, 0));
}

}  // namespace

COMPONENT(MiniMapSystem, Component) {
    FIELDS(MiniMapCamera, PlayerIcon, PlayerObjects, EnemyIcon, PlayerIconY, MiniMapCameraHeight, enemiesSpawner,
           EnemiesIcons, AllEnemies, enemieslength);
}

void MiniMapSystem::onStart() {
    enemiesSpawner = EnemiesSpawner::Instance;
    const EnemiesSpawner& spawner = *enemiesSpawner;
    for (const auto* pool : {&spawner.RobotEnemies, &spawner.VehicleEnemies, &spawner.FlyingEnemies}) {
        AllEnemies.insert(AllEnemies.end(), pool->begin(), pool->end());
    }
    enemieslength = AllEnemies.count();
    for (int i = 0; i < enemieslength; ++i) EnemiesIcons.push_back(spawn(EnemyIcon));
    hideAll(EnemiesIcons);
}

void MiniMapSystem::onPhysicsStep() {
    Ref<Object> form;
    for (const Ref<Object>& each : PlayerObjects) {
        if (isActive(each)) form = each;
    }
    mark(PlayerIcon, form, PlayerIconY);
    if (form) MiniMapCamera->setPosition(math::flat(form->position()) + math::kUp * MiniMapCameraHeight);
    // Enemy icons lie one unit lower, at -21 when the player's is at -20, so the player's icon is
    // on top seen from above.
    for (int i = 0; i < enemieslength; ++i) mark(EnemiesIcons[i], AllEnemies[i], PlayerIconY - 1);
}
