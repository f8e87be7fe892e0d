/*
 * Simulates particle emitters and draws each particle as a quad. `begin` arms the clock, then each
 * late frame in which time passes moves and ages the particles before it emits new ones. Stopping
 * ends only the emission and lets living particles run out, while disabling removes them at once.
 * Positions and velocities are in world axes, or relative to the object's position and rotation
 * when `attached`; `emit` and `draw` must agree on this. The object's scale is worked in at
 * emission.
 */
#include "platform/render/particles.h"

#include "platform/render/particle_looks.h"

COMPONENT(render::Particles, render::Drawer) {
    FIELDS(playOnEnable, loop, delay, duration, rate, burst, maxParticles);
    FIELDS(direction, spread, offset, radius, box, speed, gravity, drag, attached);
    FIELDS(lifetime, size, growth, spin, stretch, flat, color, palette, fade, look, texture, additive);
    FIELDS(overlay, realTime);
    OPERATIONS(play, stop, isPlaying, count);
}

namespace render {
namespace {

constexpr float kShortestLife = 0.7f;  ///< As a fraction of `lifetime`.

constexpr float kPull = 1.2f;          ///< How far a particle is drawn towards the eye, in its own radii...
constexpr float kNearestShare = 0.6f;  ///< ...but to no less than this part of its distance.

/// Gives each emitter random numbers of its own, apart from the game's.
ClassWide<std::uint64_t> emittersMade;

/// Calls `action` on each emitter of the object and of the shown objects below it, as `getAllInChildren` finds them,
/// without making a list: a car's wheels stop their sprays every step.
template <class Action>
void forEachEmitter(const Object& object, const Action& action) {
    for (Component* component : object.componentList()) {
        if (auto* emitter = cachedCast<Particles>(component)) action(*emitter);
    }
    for (const Object* child : object.childList()) {
        if (child->shown()) forEachEmitter(*child, action);
    }
}

/// A direction within `degrees` of the z axis.
Vec3 inCone(rng::Stream& random, float degrees) {
    // An even choice of z spreads directions evenly over the cap of a sphere; 180 degrees gives
    // the whole sphere.
    const float z = random.range(std::cos(degrees * math::kDegToRad), 1);
    const float around = random.range(0, 2 * math::kPi);
    // The maximum keeps a rounding error from asking for the root of a negative number.
    const float out = std::sqrt(std::max(0.0f, 1 - z * z));
    return {out * std::cos(around), out * std::sin(around), z};
}

}  // namespace

// The seed is the emitter's place in the order of creation, so it does not depend on the game's
// random numbers.
void Particles::onCreate() { random_ = rng::Stream(++*emittersMade); }

void Particles::onEnable() {
    Drawer::onEnable();
    if (playOnEnable) begin();
}

void Particles::onDisable() {
    Drawer::onDisable();
    // Otherwise an emitter without `playOnEnable` would go on emitting when enabled again.
    emitting_ = false;
    particles_.clear();
}

void Particles::play() {
    forEachEmitter(object(), [](Particles& emitter) { emitter.begin(); });
}

void Particles::stop() {
    forEachEmitter(object(), [](Particles& emitter) { emitter.emitting_ = false; });
}

void Particles::begin() {
    // A looping emitter that is already emitting goes on undisturbed; one that does not loop
    // starts over with a new burst.
    if (!running() || (emitting_ && loop)) return;
    emitting_ = true;
    burstDue_ = true;
    // A clock below 0 is the delay still to wait.
    clock_ = -delay;
    owed_ = 0;
}

void Particles::onLateFrame() {
    const float seconds = realTime ? timing::kFrame : timing::delta();
    if (seconds == 0 || !isPlaying()) return;
    // The exponential makes drag independent of the step: two half steps keep the same share of
    // the velocity as a whole one.
    const float kept = std::exp(-drag * seconds);
    const float fall = gravity * lengthScale() * seconds;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity *= kept;
        particle.velocity.y -= fall;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the movement, so new particles are first drawn where they start, at age 0.
    if (emitting_) advanceEmission(seconds);
}

void Particles::advanceEmission(float seconds) {
    clock_ += seconds;
    if (clock_ < 0) return;
    if (std::exchange(burstDue_, false)) emit(burst);
    // The fraction is carried over. At a rate of 20 and steps of 0.02 s, `owed_` goes 0.4, 0.8,
    // 1.2; the third step emits one particle and keeps 0.2.
    owed_ += std::max(rate, 0.0f) * seconds;
    const float whole = std::floor(owed_);
    owed_ -= whole;
    emit(math::roundToInt(whole));
    // A loop sets the clock to 0 and not to `-delay`, so the delay is waited for only once, while
    // the burst comes in each round.
    if (clock_ >= duration) {
        emitting_ = loop;
        burstDue_ = true;
        clock_ = 0;
    }
}

float Particles::lengthScale() const { return std::abs(object().worldScale().x); }

void Particles::emit(int amount) {
    // What exceeds the room left is dropped and not made up for later, as `advanceEmission` has
    // already taken it off `owed_`.
    amount = std::min(amount, maxParticles - count());
    if (amount <= 0) return;
    const float scale = lengthScale();
    // `draw` adds the object's pose to attached particles, so putting it in here would apply it
    // twice.
    const Quat turn = attached ? math::kNoRotation : object().rotation();
    const Quat aim = turn * math::fromToRotation(math::kForward, direction);
    const Vec3 origin = attached ? math::kZero : object().position();
    for (int i = 0; i < amount; ++i) {
        const Vec3 inBox{random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f)};
        const Vec3 ballward = inCone(random_, 180);
        // The cube root fills the ball evenly: half the radius holds an eighth of the volume, and
        // a random 0.125 gives 0.5.
        const Vec3 start = offset + inBox * box + ballward * (radius * std::cbrt(random_.value()));
        Particle& particle = particles_.emplace_back();
        particle.position = origin + turn * start * scale;
        particle.velocity = aim * inCone(random_, spread);
        particle.velocity *= random_.range(speed.x, speed.y) * scale;
        particle.color = palette.empty() ? color : color * palette[random_.next() % palette.size()];
        particle.life = lifetime * random_.range(kShortestLife, 1);
        particle.size = random_.range(size.x, size.y) * scale;
        particle.angle = spin == 0 ? 0 : random_.range(0, 2 * math::kPi);
        particle.spin = random_.range(-spin, spin) * math::kDegToRad;
    }
}

Bounds Particles::bounds() const {
    if (particles_.empty()) return Drawer::bounds();
    Bounds around = Bounds::around(particles_.front().position, math::kZero);
    for (const Particle& particle : particles_) {
        // Covers the larger end of a particle's life: `growth` 3 allows for three times the size,
        // and `growth` 0.5 still for the full size at birth.
        around.include(Bounds::around(particle.position, Vec3(particle.size * std::max(growth, 1.0f))));
    }
    // The scale is left at one because positions and sizes already contain it.
    return attached ? around.transformed(math::compose(object().position(), object().rotation(), math::kOne)) : around;
}

Color Particles::colorOf(const Particle& particle) const {
    const float spent = math::inverseLerp(0, particle.life, particle.age);
    // Alpha falls slowly at first: 75% is left at half of the life.
    if (fade.empty()) return particle.color.withAlpha(particle.color.a * (1 - spent * spent));
    // With three colours in `fade` and 0.75 of the life spent, `place` is 1.5, midway between the
    // second and the third. At the very end `after` is held to the last entry.
    const float place = spent * static_cast<float>(fade.count() - 1);
    const int before = static_cast<int>(place);
    const int after = std::min(before + 1, fade.count() - 1);
    return particle.color * math::lerp(fade[before], fade[after], place - static_cast<float>(before));
}

void Particles::draw(DrawList& list, const Viewpoint& from) {
    const Texture* picture = texture ? texture.get() : particleSheet().get();
    const Area uv = texture ? Area{{0, 0}, {1, 1}} : sheetArea(look);
    const Vec3 origin = attached ? object().position() : math::kZero;
    const Quat turn = attached ? object().rotation() : math::kNoRotation;
    // A flat particle lies level in the world, whatever the camera's direction.
    const Vec3 right = flat ? math::kRight : from.right;
    const Vec3 up = flat ? math::kForward : from.up;
    list.style.additive = additive;

    for (const Particle& particle : particles_) {
        const float left = 1 - math::inverseLerp(0, particle.life, particle.age);
        // The size changes fastest at birth and then settles. With `growth` 3, half of the life
        // gives lerp(3, 1, 0.25) = 2.5 times the size.
        const float half = particle.size * math::lerp(growth, 1, left * left) / 2;
        Vec3 center = origin + turn * particle.position;
        Vec3 across = (right * std::cos(particle.angle) + up * std::sin(particle.angle)) * half;
        Vec3 along = (up * std::cos(particle.angle) - right * std::sin(particle.angle)) * half;
        if (stretch > 0) {
            // Half the way covered in `stretch` seconds at the present velocity. The age limits
            // it, so that a new particle's streak grows from nothing.
            const Vec3 streak = turn * particle.velocity * (std::min(stretch, particle.age) / 2);
            const Vec3 sight = from.sightOf(center);
            across = math::normalized(math::cross(streak, sight)) * half;
            along = streak + math::normalized(math::cross(sight, across)) * half;
            // Moves the quad back by half its streak, so the streak trails behind the particle's
            // position.
            center -= streak;
        }
        if (overlay) center.z = along.z = 0;
        if (!flat && !from.orthographic) {
            // Drawn nearer and smaller, it looks the same but is not cut off by the ground that it stands on.
            const float share = std::max(kNearestShare, 1 - kPull * half / math::length(from.sightOf(center)));
            // Center and half sides shrink by one share about the eye. With `half` 0.5 at a
            // distance of 10, the share is 1 - 1.2 * 0.5 / 10 = 0.94; at a distance of 1, 0.4 is
            // raised to 0.6.
            center = from.position + from.sightOf(center) * share;
            across *= share;
            along *= share;
        }
        const Color shade = colorOf(particle);
        list.addQuad(picture, {{{center - across + along, uv.min, shade},
                                {center + across + along, {uv.max.x, uv.min.y}, shade},
                                {center + across - along, uv.max, shade},
                                {center - across - along, {uv.min.x, uv.max.y}, shade}}});
    }
}

}  // namespace render
