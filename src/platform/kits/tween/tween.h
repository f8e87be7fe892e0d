#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/kits/tween/ease.h"

namespace ui {
class Image;
}

/// Changes that run by themselves on game time: `tween::scale(coin, 1, 0.3f).delay(d).ease(Ease::OutBack)`.
/// Each starts from the value that it finds when its delay is over, goes on while its target is hidden, and ends
/// quietly when the target is gone.
namespace kits::tween {

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

struct Job;

/// A tween under way. It need not be kept.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    Handle delay(float seconds) const;
    /// `Ease::OutQuad` unless given.
    Handle ease(Ease ease) const;
    /// Runs `count` times in all; with `Loop::Yoyo` every second time backwards.
    Handle loops(int count, Loop loop = Loop::Restart) const;
    /// Ignores the time scale.
    Handle realTime() const;
    /// Not run when the tween is cancelled or `owner` has gone.
    Handle onComplete(Component& owner, std::function<void()> action) const;

    void cancel() const;
    bool running() const;

private:
    std::weak_ptr<Job> job_;
};

/// To a world position; for an element of an overlay canvas, that is screen pixels.
Handle move(const Ref<Object>& object, Vec3 to, float seconds);
/// To an anchored position of the object's interface rectangle.
Handle moveAnchored(const Ref<Object>& object, Vec2 to, float seconds);
Handle scale(const Ref<Object>& object, Vec3 to, float seconds);
Handle scale(const Ref<Object>& object, float to, float seconds);
/// To world angles, the short way round.
Handle rotate(const Ref<Object>& object, Vec3 angles, float seconds);
Handle fill(const Ref<ui::Image>& image, float to, float seconds);

}  // namespace kits::tween
