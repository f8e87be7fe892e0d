/*
 * Draws one entry of the level list and passes its clicks back to that list. The list first calls
 * the four-argument Setup to parent and number the button, then calls it with three arguments on
 * each selection to switch looks. SelectLevel needs the first of these, because it finds lvl.
 */
#include "shell/levels/city_level_button.h"

#include <charconv>

#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/levels/city_levels.h"
#include "shell/settings/sound_switches.h"

COMPONENT(LevelUI, Component) {
    FIELDS(Number, Selectior, Lock, normal, Png, LevelNumberText, levelNumber, lvl, button);
    OPERATIONS(SetLevelNumber, SelectLevel, clicksound);
}

void LevelUI::onEnable() {
    const std::string& name = object().name();
    // A name that does not start with a number leaves Number as it was.
    std::from_chars(name.data(), name.data() + name.size(), Number);
    const List<Ref<Object>> looks{Selectior, Lock, normal};
    for (int i = 0; looks.has(i) && Png.has(i); ++i) looks[i]->get<ui::Image>()->picture = Png[i];
}

void LevelUI::Setup(int level, const Ref<Object>& parent, bool selected, bool unlocked) {
    if (object().parent() != parent) object().setParent(parent, Keep::LocalPose);
    if (!lvl) lvl = scenes::findFirst<LS_ST>();
    SetLevelNumber(level);
    Setup(selected, unlocked, false);
}

void LevelUI::Setup(bool selected, bool unlocked, bool /*videoUnlock*/) {
    setShown(Selectior, selected);
    // Exactly one look shows: selected wins, and the lock needs both flags false.
    setShown(Lock, !selected && !unlocked);
    setShown(normal, !selected && unlocked);
    button->interactable = selected || unlocked;
    if (selected) clicksound();
}

void LevelUI::SetLevelNumber(int level) {
    levelNumber = level;
    // Levels count from 0 but read from 1, so level 0 shows "1".
    for (const Ref<ui::Text>& text : LevelNumberText) text->setText(std::to_string(level + 1));
}

void LevelUI::SelectLevel() { lvl->SelectLevel(levelNumber); }

void LevelUI::clicksound() {
    if (const Ref<Object> clicker = scenes::find("Btn")) clicker->get<Btn_Click>()->Click();
}
