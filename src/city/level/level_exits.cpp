// The ways out of a level, and their analytics events.
#include "ads/analytics.h"
#include "city/level/city_controller.h"
#include "platform/services/settings.h"
#include "progress/city_record.h"
#include "progress/keys.h"
#include "progress/level_store.h"
#include "progress/modes.h"

namespace {

constexpr int kLastLevel = progress::kCityLevels - 1;

/// What sets Shoot and Transform apart once a level is over.
struct SubMode {
    std::string eventPrefix;
    const char* unlockedKey;
};

// Gives a value in Shoot and Transform only. In other modes reportLevel sends nothing and
// NextLevel returns without loading a scene.
std::optional<SubMode> storedSubMode() {
    const progress::GameMode mode = progress::currentMode();
    if (mode == progress::GameMode::Shoot) return SubMode{"M_Shooting_", keys::kShootUnlocked};
    if (mode == progress::GameMode::Transform) return SubMode{"M_Transform_", keys::kTransformUnlocked};
    return std::nullopt;
}

}  // namespace

void GamePlayUIManagernew::reportLevel(const char* ending) const {
    // In Shoot mode, level number 4 with the ending "_Win" is reported as "M_Shooting_4_Win".
    if (const auto mode = storedSubMode())
        analytics::report(fmt::format("{}{}{}", mode->eventPrefix, _FBE_Lvl, ending));
}

void GamePlayUIManagernew::load(const std::string& scene) {
    // The record is saved before the scene changes, so callers such as NextLevel and TryRobotNow
    // can change it and rely on this to store it.
    Data::SaveData();
    scenes::load(scene);
}

void GamePlayUIManagernew::leave(const char* eventEnding, const std::string& scene) {
    reportLevel(eventEnding);
    load(scene);
}

void GamePlayUIManagernew::NextLevel() {
    const std::optional<SubMode> mode = storedSubMode();
    if (!mode) return;
    // The last level has no successor: the Clear event replaces the win event, and the selected
    // level and the unlocked number stay as they are.
    if (Data::get().selectedLevel >= kLastLevel) {
        analytics::report(mode->eventPrefix + "Clear");
        return load(Back_Scene);
    }
    ++Data::get().selectedLevel;
    // The number is capped before one is added, so it cannot pass kLastLevel. If kLastLevel were
    // 9, a stored 3 would become 4, and a stored 9 would stay min(9, 8) + 1 = 9.
    settings::setInt(mode->unlockedKey, std::min(settings::getInt(mode->unlockedKey), kLastLevel - 1) + 1);
    leave("_Win", This_Scene);
}

void GamePlayUIManagernew::BackToMainMenu() {
    timing::setScale(1);
    load(Back_Scene);
}

void GamePlayUIManagernew::TryRobotNow() {
    Data& record = Data::get();
    record.TempSelectedRobot = RandomTryRobot;
    if (record.selectedLevel <= kLastLevel) ++record.selectedLevel;
    timing::setScale(0);
    load(This_Scene);
}

void GamePlayUIManagernew::UnlockNextLevel() {
    Data::LoadData();
    if (const progress::LevelStore* store = progress::currentLevelStore()) store->unlockNext();
    Data::SaveData();
}
