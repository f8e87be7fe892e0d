#pragma once

#include "platform/core/component.h"

/// Shows one of five films outside a level. Its buttons store another choice and load the scene again.
class ForCutScenes : public Component {
public:
    List<Ref<Object>> cutScenes;

    void Previous();
    void Next();

private:
    void onStart() override;

    DESCRIBED(ForCutScenes);
};

/// Plays film templates in a cycle, one copy at a time.
class CutScenesHandler : public Component {
public:
    List<Ref<Object>> cutScenes;
    Ref<Object> currentScene;
    int cutSceneCounter = 0;  ///< The index of the next template.

    /// Replaces the film that is playing by the next.
    void InstantiateCutScenes();

private:
    void onEnable() override;
    void onDisable() override { destroy(currentScene); }

    DESCRIBED(CutScenesHandler);
};

/// Tells the scene's `CutScenesHandler` when the film that carries it has played long enough.
class NextCutScene : public Component {
public:
    float seconds = 0;

private:
    void onStart() override { callAfter(seconds, &NextCutScene::LoadNext); }
    void LoadNext();

    DESCRIBED(NextCutScene);
};
