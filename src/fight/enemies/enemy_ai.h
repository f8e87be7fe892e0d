#pragma once

#include "fight/enemies/enemy_actions.h"

namespace render {
class Renderer;
}

/// An enemy's mind: what to do in each frame, the web net, and death.
class EnemyAI : public EnemyActions {
public:
    /// Enemies killed since the level started.
    static inline ClassWide<int> EnemyDeathNumber;

    bool enableAI = false;
    Ref<Object> net;                                  ///< Shown while it is caught in a web.
    List<Ref<render::Renderer>> skinnedMeshRenderer;  ///< Other looks, of which one is drawn.
    Ref<render::Renderer> MeshRender;                 ///< The one drawn.
    bool isRendering = false;                         ///< That one is in view.
    bool MeshOffCheck = false;                        ///< Caught in a web.

    /// Turns its place in the registry into an offset in depth.
    void SetZSpread();
    void WebMeshOn();
    void StunOff();
    void Death();

private:
    void onStart() override;
    void onFrame() override;
    void chooseLook();
    RANGE measureRange();
    void decide();
    void keepDistance(float closeMargin);

    fight::States ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK};

    DESCRIBED(EnemyAI);
};

/// Marks the look of a woman.
class FemaleNow : public Component {
    DESCRIBED(FemaleNow);
};
