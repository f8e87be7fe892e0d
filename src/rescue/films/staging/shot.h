#pragma once

#include "platform/core/component.h"

namespace ui {
class Text;
}

/// One unbroken view. Its points are in the film's space.
struct StageTake {
    float seconds = 1;
    Ref<Object> subject;  ///< When there is one, `look` counts from it.
    Vec3 look;
    Vec3 from;  ///< The camera glides from here to `to`.
    Vec3 to;
    bool rides = false;  ///< `from` and `to` count from the subject as well.
    float fieldOfView = 40;
    std::string caption;  ///< Empty leaves the caption as it is.
    DESCRIBED_DATA(StageTake);
};

/// Takes the camera of its object through a list of takes, and holds the end of the last. Shown again after
/// a cut to another camera, it goes on with its next take.
class StageShot : public Component {
public:
    List<StageTake> takes;
    Ref<ui::Text> captionText;

private:
    void onEnable() override { frame(); }
    void onStart() override { frame(); }
    void onDisable() override;
    void onLateFrame() override;
    void frame() const;

    float clock_ = 0;  ///< Seconds into the current take.
    int current_ = 0;
    DESCRIBED(StageShot);
};
