#pragma once

#include "platform/core/component.h"

namespace ui {
class Text;
}

/// Shows the coin balance as a bare number.
class coinscollection : public Component {
public:
    Ref<ui::Text> cash;

private:
    void onStart() override { refresh(); }
    void refresh();

    DESCRIBED(coinscollection);
};

/// Turns its object by a degree in each frame.
class FFFFFFFF : public Component {
    void onFrame() override { object().rotate(math::kUp); }

    DESCRIBED(FFFFFFFF);
};

/// Ends an effect after the lifetime that the controller gives to all of them.
class myAutoDestroy : public Component {
    void onEnable() override;
    void Auto_D();

    DESCRIBED(myAutoDestroy);
};

/// Leaves its parent, and ends a few seconds later.
class ParentNull : public Component {
    void onEnable() override;
    void Off() { destroy(object()); }

    DESCRIBED(ParentNull);
};

/// Spawns a copy of a template in every frame.
class instantiate : public Component {
public:
    Ref<Object> bullets;

private:
    void onFrame() override { spawn(bullets, object().position(), math::kNoRotation); }

    DESCRIBED(instantiate);
};

/// A mark without behaviour.
class check : public Component {
    DESCRIBED(check);
};

/// Another mark without behaviour.
class NewBehaviourScript : public Component {
    DESCRIBED(NewBehaviourScript);
};
