#pragma once

#include "platform/core/component.h"

class LS_ST;

namespace render {
class Texture;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

/// One button of the city game's level list. Its object is named by its level's index.
class LevelUI : public Component {
public:
    int Number = 0;         ///< The object's name as a number.
    Ref<Object> Selectior;  ///< The selected look.
    Ref<Object> Lock;
    Ref<Object> normal;
    List<Shared<render::Texture>> Png;  ///< The pictures of those three looks.
    List<Ref<ui::Text>> LevelNumberText;
    int levelNumber = 0;
    Ref<LS_ST> lvl;
    Ref<ui::Button> button;

    void Setup(int level, const Ref<Object>& parent, bool selected, bool unlocked);
    /// `videoUnlock` marks the first locked level, which looks like any other.
    void Setup(bool selected, bool unlocked, bool videoUnlock);
    void SetLevelNumber(int level);
    void SelectLevel();
    void clicksound();

private:
    void onEnable() override;

    DESCRIBED(LevelUI);
};
