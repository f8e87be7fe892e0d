#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/performer.h"

namespace anim {

/// Plays one clip at a time, chosen by its exact name. A clip that does not loop holds its last frame.
class ClipPlayer : public Performer {
public:
    List<Shared<Clip>> clips;  ///< The first is the default.
    bool playOnShow = true;    ///< The default clip starts each time the object is shown.
    float fade = 0;            ///< Seconds over which one clip gives way to the next.

    /// A clip that is already playing goes on; one that has ended starts again. An unknown name only logs a warning.
    void play(const std::string& name);
    void playDefault();
    /// Leaves the pose as it is.
    void stop() { playing_ = false; }
    bool isPlaying() const;
    /// The clip that is playing or that played last; empty before the first.
    std::string clipName() const;
    void setClipSpeed(const std::string& name, float clipSpeed);

private:
    const Shared<Graph>& playedGraph() const override;
    bool isBusy() const override { return playing_; }
    void finishFrame(bool posed) override;
    void onRewound() override;
    void onEnable() override;

    /// -1 when there is none.
    int findClip(const std::string& name) const;
    void start(int index);

    mutable Shared<Graph> states_;  ///< One state for each clip.
    int chosen_ = -1;
    bool playing_ = false;
    DESCRIBED(ClipPlayer);
};

}  // namespace anim
