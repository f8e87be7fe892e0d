/*
 * Gives a picture its starting size and mipmaps, holds its template model once loaded, and keeps a
 * player in the stage's list of previews while it is enabled, where the frame's drawing finds it.
 */
#include "platform/render/picture.h"

#include "platform/animation/clip.h"
#include "platform/core/world.h"
#include "platform/render/stage.h"

ASSET(render::Picture, render::RenderTexture) {
    FIELDS(model, pose, poseTime, yaw, pitch, fieldOfView, zoom, focus, background, spin);
}
COMPONENT(render::PreviewPlayer, Component) {
    FIELDS(clip, target, playOnEnable);
    OPERATIONS(play, stop, isPlaying);
}

namespace render {
namespace {

constexpr Vec2 kPictureSize{256, 256};

}  // namespace

Picture::Picture() {
    size = kPictureSize;
    mipmaps = true;
}

void Picture::onLoaded() {
    RenderTexture::onLoaded();
    if (model && model->isTemplate()) modelHold_ = World::current().hold(model);
}

void PreviewPlayer::play() {
    playing_ = true;
    // Playing again while already playing only moves the start, so time() counts from 0 once more.
    startedAt_ = timing::realNow();
}

void PreviewPlayer::onEnable() {
    stage().previews.push_back(this);
    if (playOnEnable) play();
}

void PreviewPlayer::onDisable() {
    std::erase(stage().previews, this);
    stop();
}

}  // namespace render
