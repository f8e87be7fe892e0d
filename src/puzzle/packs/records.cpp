#include "puzzle/packs/records.h"

#include "platform/services/settings.h"
#include "puzzle/controller.h"

using namespace puzzle_records;

std::string puzzle_records::packKey(int pack) {
    return fmt::format("{}_level_pack_{}", *GameManager_RollBall::levelMode, pack);
}

std::string puzzle_records::levelKey(int level) {
    return fmt::format("{}{}_level-{}", *GameManager_RollBall::levelMode, *GameManager_RollBall::currentPack, level);
}

void GameManager_RollBall::FinishLevel() {
    const std::string pack = packKey(currentPack);
    // A board won from the mode's own grid may never have been opened on these screens: open it and its pack now, or
    // the screens would take them for new and clear the stars won.
    settings::setInt(levelKey(currentLevel), 1);
    if (!settings::has(pack)) settings::setInt(pack, 1);
    const int best = math::clamp(settings::getInt(levelKey(currentLevel) + kStars), 0, kStarsPerLevel);
    if (best < stars) {
        settings::setInt(levelKey(currentLevel) + kStars, stars);
        settings::setInt(pack + kStars, settings::getInt(pack + kStars) + stars - best);
    }
    if (currentLevel + 1 <= currentMode_maxLevels) {
        settings::setInt(levelKey(currentLevel + 1), 1);
        return;
    }
    settings::setInt(pack + kCompleted, 1);
    if (currentPack + 1 <= currentMode_maxPacks) settings::setInt(packKey(currentPack + 1), 1);
}

void GameManager_RollBall::useStandardMode() {
    levelMode = STANDART_MODE;
    currentMode_maxPacks = StandartMode_maxPacks;
    currentMode_maxLevels = levels.count();
}

void GameManager_RollBall::LoadStandartModePacks() {
    useStandardMode();
    LoadSelectLevelPackScene();
}

void GameManager_RollBall::LoadRotationModePacks() {
    levelMode = ROTATION_MODE;
    currentMode_maxPacks = RotationMode_maxPacks;
    currentMode_maxLevels = RotationMode_maxLevels;
    LoadSelectLevelPackScene();
}
