/*
 * Builds the pack and level screens from the stored records and passes the player's choice on to
 * the puzzle scene. A pack button sets currentPack and loads the level screen, where levelKey()
 * builds the keys from that pack, so the pack has to be set before the scene loads. A level button
 * stores the chosen board and loads the gameplay scene. Only open packs and levels get a click
 * listener.
 */
#include "puzzle/packs/screens.h"

#include "platform/render/texture.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/keys.h"
#include "puzzle/controller.h"
#include "puzzle/packs/records.h"

using namespace puzzle_records;

namespace {

/// Gives a pack or level that has no record its first one: only number 1 is open, and the rest is 0.
void beginRecord(const std::string& key, int number, std::initializer_list<const char*> details) {
    // The bare key marks a record as begun, so later visits leave earned progress alone. On the
    // first visit pack 1 gets 1 and pack 2 gets 0, both with their details at 0.
    if (settings::has(key)) return;
    settings::setInt(key, number == 1 ? 1 : 0);
    for (const char* detail : details) settings::setInt(key + detail, 0);
}

void writeOn(const Ref<Object>& label, std::string words) {
    label->getInChildren<ui::Text>()->setText(std::move(words));
}

}  // namespace

COMPONENT(SelectLevelPack, Component) { FIELDS(buttonPrefab); }

void SelectLevelPack::onStart() {
    const Ref<Object> panel = scenes::find("ButtonsPanel");
    for (int pack = 1; pack <= GameManager_RollBall::currentMode_maxPacks; ++pack) addButton(pack, panel);
}

void SelectLevelPack::addButton(int pack, const Ref<Object>& panel) {
    const Ref<Object> button = spawn(buttonPrefab, panel);
    const std::string key = packKey(pack);
    // The record has to exist before it is read below; this is what makes pack 1 appear open on a
    // first visit.
    beginRecord(key, pack, {kCompleted, kStars});
    const bool open = settings::getInt(key) == 1;
    const int done = settings::getInt(key + kCompleted);

    setShown(button->findChild("Unlocked"), open);
    setShown(button->findChild("Locked"), !open);
    // With any other stored value the mark stays as the prefab has it.
    if (done == 0 || done == 1) setShown(button->findChild("PackCompleted"), done == 1);
    writeOn(button->findChild("PackName"), fmt::format("Level Pack {}", pack));
    if (!open) return;

    // With 20 levels the full score is 20 * 3 = 60, so 12 collected stars read "12/60".
    const int possible = GameManager_RollBall::currentMode_maxLevels * kStarsPerLevel;
    writeOn(button->findChild("Unlocked/StarsCollectedText"),
            fmt::format("{}/{}", settings::getInt(key + kStars), possible));
    button->get<ui::Button>()->onClick.listen(*this, [this, pack] { LoadLevel(pack); });
}

void SelectLevelPack::LoadLevel(int pack) {
    GameManager_RollBall::currentPack = pack;
    scenes::load("SelectLevel");
}

COMPONENT(SelectLevel, Component) { FIELDS(buttonPrefab, txtUnclockedColor); }

void SelectLevel::onStart() {
    const Ref<Object> panel = scenes::find("Buttons-Panel");
    for (int level = 1; level <= GameManager_RollBall::currentMode_maxLevels; ++level) addButton(level, panel);
}

void SelectLevel::addButton(int level, const Ref<Object>& panel) {
    const Ref<Object> button = spawn(buttonPrefab, panel);
    const std::string key = levelKey(level);
    beginRecord(key, level, {kStars});
    const bool open = settings::getInt(key) == 1;

    setShown(button->findChild("LevelUnlocked"), open);
    writeOn(button, std::to_string(level));
    // A locked level keeps the prefab's lock image and face, and does not react to clicks.
    if (!open) return;

    const Ref<LevelButtonScript> pictures = button->get<LevelButtonScript>();
    hide(button->findChild("LockImage"));
    button->get<ui::Image>()->picture = pictures->levelUnlocked;
    pictures->SetStars(settings::getInt(key + kStars));
    button->get<ui::Button>()->onClick.listen(*this, [this, level] { LoadLevel(level); });
}

void SelectLevel::LoadLevel(int level) {
    // Levels count from 1 here but the stored index counts from 0, so level 5 is stored as 4.
    GameManager_RollBall::currentLevel = level;
    // The puzzle scene shows the board of the stored level, so that is what makes the chosen one play.
    settings::setInt(keys::kPuzzleLevel, level - 1);
    scenes::load("PuzzleGameplay");
}

COMPONENT(LevelButtonScript, Component) { FIELDS(star, levelUnlocked, stars); }

void LevelButtonScript::SetStars(int earned) {
    // Both limits are needed: a stored count above the number of images lights them all without
    // running past the list, and zero lights none. Images beyond `earned` keep the prefab's
    // picture.
    for (int i = 0; i < earned && i < stars.count(); ++i) stars[i]->get<ui::Image>()->picture = star;
}
