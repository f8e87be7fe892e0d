#pragma once

#include "platform/core/component.h"

namespace render {
class Texture;
}

/// The pack screen: makes a button for each pack of the current mode.
class SelectLevelPack : public Component {
public:
    Ref<Object> buttonPrefab;

    void LoadLevel(int pack);

private:
    void onStart() override;
    void addButton(int pack, const Ref<Object>& panel);

    DESCRIBED(SelectLevelPack);
};

/// The level screen: makes a button for each level of the current pack.
class SelectLevel : public Component {
public:
    Ref<Object> buttonPrefab;
    Color txtUnclockedColor = Color::rgb(0x54280F);

    void LoadLevel(int level);

private:
    void onStart() override;
    void addButton(int level, const Ref<Object>& panel);

    DESCRIBED(SelectLevel);
};

/// The pictures of a button on the level screen.
class LevelButtonScript : public Component {
public:
    Shared<render::Texture> star;           ///< A lit star.
    Shared<render::Texture> levelUnlocked;  ///< The face of an open level.
    List<Ref<Object>> stars;

    void SetStars(int earned);

    DESCRIBED(LevelButtonScript);
};
