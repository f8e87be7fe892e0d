/*
 * Paints the built-in particle looks into one row of square cells and tells which part of the
 * texture a look takes. A look's number is its cell, so `paint` and `sheetArea` must keep to the
 * same order and `kCells` must exceed the highest number. The texture is made at the first request
 * and then shared.
 */
#include "platform/render/particle_looks.h"

namespace render {
namespace {

constexpr int kCell = 64;
constexpr int kCells = 8;
constexpr float kMargin = 1.08f;  ///< Keeps a look clear of its neighbours.

/// How light and how solid a look is at one point.
struct Sample {
    float light = 1;
    float cover = 0;
};

/// 1 well inside an outline, 0 outside it; `inside` is the distance to it.
float edge(float inside, float softness = 0.06f) { return math::clamp01(inside / softness); }

/// `point` runs from -1 to 1, with y up.
Sample sample(ParticleLook look, Vec2 point) {
    const float radius = glm::length(point);
    switch (look) {
        case ParticleLook::Glow:
            return {1, std::pow(edge(1 - radius, 0.85f), 2.0f)};
        case ParticleLook::Puff: {
            // The sine's absolute value has five humps in a full turn, so the outline waves
            // between 0.82 and 0.98 like a small cloud.
            const float outline = 0.82f + 0.16f * std::abs(std::sin(2.5f * std::atan2(point.y, point.x)));
            return {1 - 0.16f * glm::length(point - Vec2(-0.3f, 0.4f)), edge(outline - radius, 0.22f)};
        }
        case ParticleLook::Disc:
            // Beyond a radius of 0.68 the light falls to 0.8, which gives a darker rim.
            return {1 - 0.2f * edge(radius - 0.68f), edge(1 - radius)};
        case ParticleLook::Square:
            return {1, edge(0.9f - std::max(std::abs(point.x), std::abs(point.y)))};
        case ParticleLook::Star:
            // The outline reaches 1 on the axes but only about (0.31, 0.31) on the diagonal, which
            // leaves four points.
            return {1, edge(1 - std::pow(std::abs(point.x), 0.6f) - std::pow(std::abs(point.y), 0.6f), 0.15f)};
        case ParticleLook::Ring:
            return {1, edge(1 - radius) * std::pow(edge(radius - 0.62f, 0.3f), 2.0f)};
        case ParticleLook::Flame: {
            // The half-width is 0 at the bottom and the tip, and widest, about 0.73, a third of
            // the way up.
            const float height = math::clamp01((point.y + 1) / 2);
            return {1, edge(1.9f * std::sqrt(height) * (1 - height) - std::abs(point.x), 0.2f)};
        }
    }
    // A cell whose number has no case above stays clear, as `cover` starts at 0.
    return {};
}

/// The looks side by side.
class ParticleSheet : public Texture {
public:
    ParticleSheet() { size = {kCell * kCells, kCell}; }

private:
    void paint(Bitmap& bitmap) const override {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // Samples the middle of each pixel: column 0 gives 0.5 * 2 / 64 - 1, about -0.98.
                // Rows run downwards, so y is flipped.
                const Vec2 point = (Vec2(x % kCell, kCell - 1 - y) + 0.5f) * (2.0f / kCell) - 1.0f;
                const Sample found = sample(static_cast<ParticleLook>(x / kCell), point * kMargin);
                bitmap.at(x, y) = toPixel(Vec3(found.light), found.cover);
            }
        }
    }
};

ClassWide<Shared<Texture>> sheet;

}  // namespace

Shared<Texture> particleSheet() {
    if (!*sheet) sheet = Shared<ParticleSheet>::make();
    return *sheet;
}

Area sheetArea(ParticleLook look) {
    const auto cell = static_cast<float>(look);
    // Look number 2 takes u from 0.25 to 0.375.
    return {{cell / kCells, 0}, {(cell + 1) / kCells, 1}};
}

}  // namespace render
