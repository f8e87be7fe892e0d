#pragma once

#include "platform/core/component.h"
#include "platform/core/pacing.h"

namespace ui {
class Text;
}

/// Draws the smoothed frame time in the top-left corner.
class fpsDisplay : public Component {
public:
    float deltaTime = 0;

private:
    void onFrame() override;

    pacing::Tally seen_ = pacing::tally();  ///< When the frame time was last taken.

    DESCRIBED(fpsDisplay);
};

/// A phone's keypad.
class Code_Mobile : public Component {
public:
    static inline Ref<Code_Mobile> cm_inst;

    Ref<ui::Text> _Text;
    std::string _String;  ///< The entry, after one space.
    bool _Chk = false;    ///< Has no effect.
    Ref<Object> _Input;   ///< Has no effect.

    /// 11 is the star key and 22 the hash key.
    void Btn_Number(int key);
    void Btn_Clear() { setEntry(" "); }
    /// The call button may be bound to it; it has no effect.
    void Btn_Call() {}

private:
    void onCreate() override { cm_inst = this; }
    void onEnable() override { Btn_Clear(); }
    void setEntry(std::string entry);

    DESCRIBED(Code_Mobile);
};
