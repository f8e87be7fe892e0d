/*
 * Copies the faces of a cluster into a draw list and works out two colours for their vertices, one
 * in the sun and one in shadow. The constructor picks the lamps that reach the mesh, `paint`
 * chooses the faces, and `shade` mixes sky, ground, lamps and sun for a vertex. The direct sun is
 * what sets the two colours apart. The painter keeps references to the shape, view and lighting
 * and pointers into the list of lamps, so these must outlive it and stay unchanged.
 */
#include "platform/render/pipeline/mesh_painter.h"

#include <glm/common.hpp>

namespace render {
namespace {

// Full light is reached at a cosine of 1 / 1.2 = 0.83, about 34 degrees away from the sun.
constexpr float kSunWrap = 1.2f;     ///< Brings surfaces that are a little turned from the sun to full light.
constexpr float kFrontFill = 0.09f;  ///< Light from the viewer's side, so that shapes read in shadow too.
constexpr float kBounce = 0.06f;     ///< How much the sky is brighter on the side of the sun.
constexpr float kSheen = 0.45f;      ///< Of the sky, on a fully shiny surface seen at a grazing angle.
constexpr float kBrightestLamp = 1.2f;

// Four squarings give the power 2 * 2 * 2 * 2 = 16: 0.9 becomes about 0.19, which keeps highlights
// tight.
float toThe16th(float value) {
    for (int i = 0; i < 4; ++i) value *= value;
    return value;
}

}  // namespace

MeshPainter::MeshPainter(const PlacedShape& shape, const Bounds& bounds, const View& view, const Lighting& lighting)
    : shape_(shape), view_(view), lighting_(lighting), localToSun_(shape.directionToLocal(lighting.toSun)) {
    for (const Lighting::Lamp& lamp : lighting.lamps) {
        // The point of the bounds that is closest to the lamp; for a lamp inside them it is the
        // lamp itself, at distance 0.
        const Vec3 nearest = glm::clamp(lamp.position, bounds.min, bounds.max);
        // Once four lamps are found the rest are passed over, so the order of the list decides,
        // not nearness or brightness.
        if (lampCount_ < kMostLamps && math::distance(nearest, lamp.position) < lamp.range) {
            lamps_[lampCount_++] = &lamp;
        }
    }
}

void MeshPainter::paint(const PreparedMesh::Cluster& cluster, const Material& material, Faces faces,
                        DrawList& list) const {
    const auto wanted = [&](const PreparedMesh::Face& face) {
        if (!shape_.shows(face, material.doubleSided)) return false;
        if (faces == Faces::All) return true;
        // True when sun and eye are on the same side of the face. A double-sided face seen from
        // behind with the sun behind it too compares false with false and so counts as sunward.
        const bool sunward = (math::dot(Vec3(face.plane), localToSun_) > 0) == shape_.facesEye(face);
        return sunward == (faces == Faces::Sunward);
    };
    std::uint32_t finish = ~0U;
    Shades shades;
    shape_.copy(cluster, list, wanted, [&](DrawList::Vertex& vertex, const PreparedMesh::Vertex& source) {
        // Without lamps, neighbouring vertices with the same finish share one result, including
        // the shine as seen from the first of them. Lamp light changes with the position, so with
        // lamps the shades are worked out for every vertex.
        if (source.finish != finish || lampCount_ > 0) {
            finish = source.finish;
            shades = shade(shape_.mesh.finishes[finish], material, vertex.position);
        }
        vertex.uv = source.uv * material.tiling + material.offset;
        vertex.lit = shades.lit;
        vertex.shaded = shades.shaded;
    });
    list.closeRun(material.texture.get());
}

MeshPainter::Shades MeshPainter::shade(const PreparedMesh::Finish& finish, const Material& material,
                                       Vec3 position) const {
    const Color worn = material.swaps.empty() ? finish.color : material.swapped(finish.color);
    const Color color = worn * material.color * shape_.renderer.tint;
    const float cover = material.blend == Blend::Opaque ? 1 : color.a;
    // Colours are premultiplied by `cover`, so an alpha of 0 adds them to the background without
    // dimming it. At an opacity of 0.5, additive blending gives half the colour and alpha 0, other
    // see-through blending half the colour and alpha 0.5.
    const float alpha = material.blend == Blend::Additive ? 0 : cover;
    const Vec3 own = rgbOf(color);
    if (material.unlit || finish.glow >= 1) {
        const Pixel plain = toPixel((own + rgbOf(material.emission)) * cover, alpha);
        // Two equal colours make the shadow map irrelevant here.
        return {plain, plain};
    }

    Vec3 normal = shape_.normalToWorld(finish.normal);
    const Vec4 eye = view_.eye();
    // With a w of 1 this leads from the vertex to the eye; with a w of 0 it is one direction for
    // all vertices.
    const Vec3 toEye = Vec3(eye) - position * eye.w;
    if (material.doubleSided && math::dot(normal, toEye) < 0) normal = -normal;
    const float sunward = math::dot(normal, lighting_.toSun);
    // The bounce is negative on the side turned from the sun, so it darkens the ambient light
    // there by up to 6 percent.
    const float fill = kBounce * sunward + kFrontFill * std::max(0.0f, -math::dot(normal, view_.from.forward));
    // A normal that points straight up takes the sky's colour, one straight down the ground's, and
    // a level one half of each.
    Vec3 ambient = glm::mix(lighting_.ground, lighting_.sky, normal.y * 0.5f + 0.5f) * (1 + fill);
    if (lampCount_ > 0) ambient += lampLight(position, normal);

    // Glow leads from ambient light to the plain colour and takes the sun away in step: at 0.25
    // the sun keeps 0.75 of its strength.
    Vec3 shaded = own * glm::mix(ambient, math::kOne, finish.glow) + rgbOf(material.emission);
    Vec3 sunlight = own * lighting_.sun * (math::clamp01(sunward * kSunWrap) * (1 - finish.glow));
    if (material.shine > 0) {
        const Vec3 sight = math::normalized(toEye);
        const float grazing = 1 - math::clamp01(math::dot(normal, sight));
        // Uses the direction halfway between eye and sun, so the highlight peaks where the normal
        // matches it.
        const float mirrored = math::clamp01(math::dot(normal, math::normalized(sight + lighting_.toSun)));
        // The sheen reflects the sky and therefore stays in shadow, while the highlight below
        // belongs to the sun and goes with it.
        shaded += lighting_.sky * (material.shine * kSheen * grazing * grazing * grazing);
        sunlight += lighting_.sun * (material.shine * toThe16th(mirrored));
    }
    return {toPixel((shaded + sunlight) * cover, alpha), toPixel(shaded * cover, alpha)};
}

Vec3 MeshPainter::lampLight(Vec3 position, Vec3 normal) const {
    Vec3 sum;
    for (const Lighting::Lamp* lamp : std::span(lamps_).first(lampCount_)) {
        const Vec3 toLamp = lamp->position - position;
        // Falls to 0 at the edge of the range, so a lamp that the constructor leaves out makes no
        // visible step. Halfway out, the squared value is 0.25.
        const float nearness = math::clamp01(1 - math::length(toLamp) / lamp->range);
        sum += lamp->color * (nearness * nearness * math::clamp01(math::dot(normal, math::normalized(toLamp))));
    }
    return glm::min(sum, kBrightestLamp);
}

}  // namespace render
