#pragma once

#include "platform/core/component.h"
#include "platform/render/texture.h"

namespace anim {
class Clip;
}

namespace render {

/// A texture that shows a model, framed to fit and drawn when it is first needed: a card, a shop item, a portrait.
class Picture : public RenderTexture {
public:
    Picture();

    Ref<Object> model;        ///< A template; its shown mesh renderers are drawn.
    Shared<anim::Clip> pose;  ///< A clip that poses the model.
    float poseTime = 0;       ///< Seconds into it.
    float yaw = 205;          ///< The camera's heading; 180 looks the model in the face.
    float pitch = 12;         ///< Positive looks down on it.
    float fieldOfView = 30;
    float zoom = 1;                ///< 1 fits the whole model.
    Vec3 focus{0.5f, 0.5f, 0.5f};  ///< The point in the middle, as fractions of the model's box.
    Color background = colors::kClear;
    float spin = 0;  ///< Degrees a second that the camera circles by in a `PreviewPlayer`.

    void onLoaded() override;

private:
    std::shared_ptr<void> modelHold_;  ///< A picture in a shared module outlives the scene that first named it.

    DESCRIBED_DATA(Picture);
};

/// Plays a picture as a looping film, its pose running on real time, into a texture that the interface shows.
class PreviewPlayer : public Component {
public:
    /// Starts `clip` from its beginning.
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// Seconds since `play`.
    float time() const { return timing::realNow() - startedAt_; }

    Shared<Picture> clip;
    Shared<RenderTexture> target;
    bool playOnEnable = true;

private:
    void onEnable() override;
    void onDisable() override;

    bool playing_ = false;
    float startedAt_ = 0;
    DESCRIBED(PreviewPlayer);
};

}  // namespace render
