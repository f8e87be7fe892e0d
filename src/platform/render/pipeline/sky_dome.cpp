/*
 * Builds the sky from coloured quads without a texture, on a sphere around the eye whose radius
 * lies midway between the clip distances. `addSky` runs one short-lived painter, and its steps all
 * append to the same draw list. Everything lies about equally far from the eye, so the order of
 * those steps has to settle what covers what. Stars and clouds take their numbers from random
 * streams with fixed seeds and so come out alike in each frame, while `seconds` moves the clouds.
 */
#include "platform/render/pipeline/sky_dome.h"

namespace render {
namespace {

constexpr int kSegments = 24;
// Even, as `addDisc` uses up two sides with each quad.
constexpr int kDiscSides = 14;
constexpr float kSunRadius = 0.04f;
constexpr float kCloudDrift = 0.12f;  ///< Degrees a second.
// In radii of the sphere. The widest cloud reaches 1.25 * 0.085 * 1.45 * 2 = 0.31 sideways, so
// larger lumps or sizes need a larger value here, or clouds vanish while still partly in view.
constexpr float kCloudReach = 0.35f;  ///< No cloud is wider than this from its centre.
constexpr Color kSunColor = Color::rgb(0xFFFBE0);

/// A height in the sky, in degrees, and how far the colour there has come from the horizon's to the zenith's.
struct Band {
    float elevation;
    float blend;
};
constexpr std::array<Band, 7> kBands{{{1, 0}, {5, 0.1f}, {12, 0.36f}, {22, 0.66f}, {36, 0.88f}, {60, 1}, {90, 1}}};

/// One round lump of a cloud, in units of the cloud's size.
struct Lump {
    Vec2 center;
    float radius;
};
constexpr std::array<Lump, 5> kLumps{{{{-1.5f, 0.12f}, 0.5f},
                                      {{1.55f, 0.1f}, 0.45f},
                                      {{0.8f, 0.3f}, 0.72f},
                                      {{-0.8f, 0.25f}, 0.66f},
                                      {{0, 0.45f}, 0.9f}}};

Vec3 directionAt(float heading, float elevation) { return math::euler(-elevation, heading, 0) * math::kForward; }

/// Draws on a sphere around the eye, where lengths are in radii.
class SkyPainter {
public:
    SkyPainter(DrawList& list, const Sky& sky, const View& view)
        : list_(list), sky_(sky), view_(view), radius_((view.lens.nearClip + view.lens.farClip) / 2) {}

    void addGradient() {
        for (std::size_t band = 1; band < kBands.size(); ++band) {
            for (int segment = 0; segment < kSegments; ++segment) {
                const auto corner = [&](int step, const Band& at) {
                    // The remainder brings the last segment back to a heading of exactly 0, so it
                    // shares its corners with the first and leaves no crack.
                    const float heading = 360.0f * static_cast<float>((segment + step) % kSegments) / kSegments;
                    return vertex(directionAt(heading, at.elevation), math::lerp(sky_.horizon, sky_.zenith, at.blend));
                };
                const Band& low = kBands[band - 1];
                const Band& high = kBands[band];
                list_.addQuad(nullptr, {corner(0, low), corner(1, low), corner(1, high), corner(0, high)});
            }
        }
    }

    void addStars() {
        rng::Stream random(1);
        for (int star = 0; star < sky_.stars; ++star) {
            const float heading = random.range(0, 360);
            // The arcsine of evenly spread heights covers the sphere evenly instead of crowding
            // the stars at the zenith. The 0.1 keeps them above about 5.7 degrees.
            const Vec3 center = directionAt(heading, std::asin(random.range(0.1f, 1)) * math::kRadToDeg);
            const float size = random.range(0.0012f, 0.003f);
            const Vec3 right = view_.from.right * size;
            const Vec3 up = view_.from.up * size;
            list_.addQuad(nullptr,
                          {vertex(center - right), vertex(center + up), vertex(center + right), vertex(center - up)});
        }
    }

    void addSun(Vec3 toSun) {
        const Quat facing = math::lookRotation(toSun);
        addDisc([&](Vec2 offset) { return vertex(facing * Vec3(offset * kSunRadius, 1), kSunColor); });
    }

    void addClouds(float seconds) {
        rng::Stream random(2);
        for (int cloud = 0; cloud < sky_.clouds; ++cloud) {
            // The low ones first, as they are the far ones; the golden angle spreads them round the sky.
            const float height = static_cast<float>(cloud) / static_cast<float>(sky_.clouds);
            const float heading = 137.5f * static_cast<float>(cloud) + seconds * kCloudDrift * (1 + height);
            const float size = random.range(0.7f, 1.25f) * math::lerp(0.035f, 0.085f, height);
            const Vec2 scale(size * random.range(1, 1.45f) * (cloud % 2 == 0 ? 1.0f : -1.0f), size * 0.85f);
            // Squaring keeps more clouds low: of 4, the third has height 0.5 and stands at 4 + 36
            // * 0.25 = 13 degrees. `addCloud` culls only after the random numbers are drawn, so a
            // cloud out of view does not change the ones after it.
            addCloud(math::euler(-math::lerp(4, 40, height * height), heading, 0), scale, height);
        }
    }

private:
    DrawVertex vertex(Vec3 direction, Color color = colors::kWhite) const {
        return {view_.from.position + direction * radius_, {}, color};
    }

    /// `vertexAt` gets points on and in the unit circle.
    template <class VertexAt>
    void addDisc(VertexAt vertexAt) {
        const auto rim = [&](int side) {
            const float angle = 2 * math::kPi * static_cast<float>(side % kDiscSides) / kDiscSides;
            return vertexAt(Vec2(std::cos(angle), std::sin(angle)));
        };
        for (int side = 0; side < kDiscSides; side += 2) {
            // Two wedges at once, from the centre and three points of the rim.
            list_.addQuad(nullptr, {vertexAt(Vec2()), rim(side), rim(side + 1), rim(side + 2)});
        }
    }

    void addCloud(Quat facing, Vec2 scale, float height) {
        if (!view_.frustum.touches(vertex(facing * math::kForward).position, kCloudReach * radius_)) return;
        // Low clouds keep more of the horizon's colour: at height 0 the top is 65% cloud colour.
        const Color top = math::lerp(sky_.horizon, sky_.cloud, 0.65f + height);
        const Color underside = math::lerp(sky_.horizon, top, 0.25f);
        for (const Lump& lump : kLumps) {
            addDisc([&](Vec2 offset) {
                Vec2 point = lump.center + offset * lump.radius;
                // Flattens the underside. A lump reaches down to -0.45 at most, which becomes
                // -0.09, so the blend below stays above 0: 0.15 - 0.09 * 1.3 = 0.03.
                if (point.y < 0) point.y *= 0.2f;
                return vertex(facing * Vec3(point * scale, 1), math::lerp(underside, top, 0.15f + point.y * 1.3f));
            });
        }
    }

    DrawList& list_;
    const Sky& sky_;
    const View& view_;
    float radius_;
};

}  // namespace

void addSky(DrawList& list, const Sky& sky, const View& view, Vec3 toSun, float seconds) {
    SkyPainter painter(list, sky, view);
    painter.addGradient();
    painter.addStars();
    painter.addSun(toSun);
    painter.addClouds(seconds);
}

}  // namespace render
