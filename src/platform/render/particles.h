#pragma once

#include "platform/render/drawer.h"

namespace render {

/// The built-in looks of a particle.
enum class ParticleLook { Glow, Puff, Disc, Square, Star, Ring, Flame };

/// Emits small pictures that fly, change and fade, on game time. Lengths grow with the object's scale.
/// A pair { low, high } gives each particle a random value between the two.
class Particles : public Drawer {
public:
    // These two also reach the emitters below its object.

    /// Starts emitting, or starts afresh if it does not loop.
    void play();
    /// Ends emitting; the particles in the air live on.
    void stop();
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int count() const { return static_cast<int>(particles_.size()); }

    Bounds bounds() const override;
    bool isOverlay() const override { return overlay; }
    void draw(DrawList& list, const Viewpoint& from) override;

    bool playOnEnable = true;
    bool loop = true;
    float delay = 0;     ///< Seconds from `play` to the first particle.
    float duration = 1;  ///< Seconds of one round of emitting.
    float rate = 10;     ///< Particles a second.
    int burst = 0;       ///< Particles at the start of each round.
    int maxParticles = 200;

    Vec3 direction = math::kUp;  ///< In the object's own axes.
    float spread = 20;           ///< Degrees around `direction`; 180 is every way.
    Vec3 offset;                 ///< From the object to the middle of where particles start.
    float radius = 0;            ///< Particles start within this ball...
    Vec3 box;                    ///< ...moved about within a box of this size.
    Vec2 speed{1, 1};
    float gravity = 0;      ///< Downward acceleration; a negative one lifts.
    float drag = 0;         ///< The rate at which speed is lost.
    bool attached = false;  ///< Particles move with the object.

    float lifetime = 1;  ///< The longest life; each lives from 70 % of it.
    Vec2 size{1, 1};
    float growth = 1;     ///< The size at the end of life, as a multiple of the first.
    float spin = 0;       ///< The fastest turning, in degrees a second.
    float stretch = 0;    ///< Draws each as a streak of so many seconds of its flight.
    bool flat = false;    ///< Lies level instead of facing the camera.
    Color color;          ///< Multiplies the colours of particles emitted from now on.
    List<Color> palette;  ///< Each particle takes one of these too.
    List<Color> fade;     ///< Colours spread evenly over a life; without any it fades out.
    ParticleLook look = ParticleLook::Glow;
    Shared<Texture> texture;  ///< In place of `look`.
    bool additive = false;

    bool overlay = false;   ///< Over the interface, in screen pixels, among the canvases by `sortingOrder`.
    bool realTime = false;  ///< Goes on at time scale 0.

private:
    /// One particle in the air.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float life = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    void begin();
    void advanceEmission(float seconds);
    void emit(int amount);
    float lengthScale() const;
    Color colorOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    rng::Stream random_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float clock_ = 0;  ///< Seconds into the round; negative during the delay.
    float owed_ = 0;   ///< The fraction of a particle carried to the next frame.
    DESCRIBED(Particles);
};

}  // namespace render
