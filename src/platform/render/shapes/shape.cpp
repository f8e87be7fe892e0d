/*
 * Turns a shape's form into finished triangles. `addTo` appends the form, then places, paints,
 * repeats and reflects it, in that order, touching only the facets from its own first one on, so
 * that many shapes can share one list. A group's form is the finished facets of its parts, so the
 * parts settle their colour and slot before the group fills in what is left. `build` sorts the
 * result by slot and writes it out as vertices and indices.
 */
#include "platform/render/shapes/shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>

#include "platform/math/rotation.h"

ASSET(render::Shape, render::Mesh) {
    FIELDS(at, turn, scale, color, glow, mirror, copies, step, spin, rough, mottle, baseless, slot);
}

ASSET(render::Group, render::Shape) { FIELDS(parts); }

namespace render {
namespace {

// Lets a facet lean about 2.6 degrees and still count as facing down.
constexpr float kStraightDown = -0.999f;

/// A value from -1 to 1 that depends only on the point, to the millimetre, so that shared corners stay joined.
float noiseAt(Vec3 point, uint32_t channel) {
    uint32_t hash = channel * 0x9E3779B9u;
    for (int axis = 0; axis < 3; ++axis) {
        hash = (hash ^ static_cast<uint32_t>(std::lround(point[axis] * 1000))) * 0x85EBCA6Bu;
        hash ^= hash >> 15;
    }
    return static_cast<float>(hash & 0xFFFFu) / 32767.5f - 1;
}

Vec3 normalOf(const Facet& facet) {
    const Vec3 normal = glm::cross(facet.b - facet.a, facet.c - facet.a);
    const float length = glm::length(normal);
    // A facet without area has no direction; pointing it up avoids a division by zero and keeps
    // `baseless` from dropping it.
    return length > 0 ? normal / length : Vec3(0, 1, 0);
}

template <class Move>
void moveCorners(Facet& facet, const Move& move) {
    facet.a = move(facet.a);
    facet.b = move(facet.b);
    facet.c = move(facet.c);
}

}  // namespace

void Shape::addTo(Facets& facets) const {
    const size_t first = facets.size();
    addForm(facets);
    place(std::span(facets).subspan(first));
    // Judged after placing, so that the turned form counts, and before repeating, so that the
    // copies lack the base too.
    if (baseless) {
        const auto facesDown = [](const Facet& facet) { return normalOf(facet).y < kStraightDown; };
        facets.erase(std::remove_if(facets.begin() + static_cast<std::ptrdiff_t>(first), facets.end(), facesDown),
                     facets.end());
    }
    paint(std::span(facets).subspan(first));
    repeat(facets, first);
    reflect(facets, first);
}

void Shape::place(std::span<Facet> form) const {
    if (rough > 0) {
        // Each axis has its own channel, and the noise is taken from the corner before it moves,
        // so facets that share a corner move it alike.
        const auto roughen = [&](Vec3 p) { return p + rough * Vec3(noiseAt(p, 1), noiseAt(p, 2), noiseAt(p, 3)); };
        for (Facet& facet : form) moveCorners(facet, roughen);
    }
    if (at == Vec3(0) && turn == Vec3(0) && scale == Vec3(1)) return;
    const glm::mat3 rotation = glm::mat3_cast(math::euler(turn));
    // One or three negative scales mirror the form and turn its facets inside out; two only rotate
    // it, so no flip is needed.
    const bool insideOut = scale.x * scale.y * scale.z < 0;
    for (Facet& facet : form) {
        moveCorners(facet, [&](Vec3 point) { return rotation * (point * scale) + at; });
        if (insideOut) flip(facet);
    }
}

void Shape::paint(std::span<Facet> form) const {
    if (slot >= 0) {
        for (Facet& facet : form) {
            if (facet.slot < 0) facet.slot = slot;
        }
    }
    if (color.a <= 0 && glow <= 0) return;
    for (Facet& facet : form) {
        // The stronger glow holds, so a group can raise the glow of its parts but not lower it.
        facet.glow = std::max(facet.glow, glow);
        if (facet.painted || color.a <= 0) continue;
        // One value for the whole facet keeps it flat: a mottle of 0.2 gives a brightness from 0.8
        // to 1.2.
        const float brightness = mottle > 0 ? 1 + mottle * noiseAt(facet.a + facet.b + facet.c, 4) : 1;
        const auto shade = [&](float channel) { return std::min(channel * brightness, 1.f); };
        facet.color = {shade(color.r), shade(color.g), shade(color.b), color.a};
        facet.painted = true;
    }
}

void Shape::repeat(Facets& facets, size_t first) const {
    // Fixed before anything is added, so that only the originals are copied, not the copies.
    const size_t end = facets.size();
    for (int copy = 1; copy < copies; ++copy) {
        const glm::mat3 rotation = glm::mat3_cast(math::euler(spin * static_cast<float>(copy)));
        const Vec3 shift = step * static_cast<float>(copy);
        for (size_t i = first; i < end; ++i) {
            Facet facet = facets[i];
            moveCorners(facet, [&](Vec3 point) { return rotation * point + shift; });
            facets.push_back(facet);
        }
    }
}

void Shape::reflect(Facets& facets, size_t first) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (mirror.find("xyz"[axis]) == std::string::npos) continue;
        Vec3 across(1);
        across[axis] = -1;
        // A later axis also doubles what an earlier one added, so "xz" ends with four of the form.
        for (size_t i = first, end = facets.size(); i < end; ++i) {
            Facet facet = facets[i];
            moveCorners(facet, [&](Vec3 point) { return point * across; });
            flip(facet);
            facets.push_back(facet);
        }
    }
}

void Shape::build(Geometry& geometry) const {
    Facets facets;
    addTo(facets);
    // The triangles go in the order of their slots, and each slot past the first notes where its own begin.
    const auto slotOf = [](const Facet& facet) { return std::max(facet.slot, 0); };
    // Stable, so that the two halves of a quad stay neighbours, which the search for shared
    // corners below relies on.
    std::ranges::stable_sort(facets, {}, slotOf);
    for (size_t i = 0; i < facets.size(); ++i) {
        // A slot without triangles starts where the next one does: facets in slots 0, 0 and 2 give
        // the starts 6 and 6.
        while (static_cast<int>(geometry.slotStarts.size()) < slotOf(facets[i])) {
            geometry.slotStarts.push_back(static_cast<uint32_t>(3 * i));
        }
    }
    for (size_t i = 0; i < facets.size(); ++i) {
        const Facet& facet = facets[i];
        const Vec3 normal = normalOf(facet);
        const Color shade = facet.painted ? facet.color : Color{1, 1, 1, 1};
        const size_t firstShared = geometry.positions.size() - std::min<size_t>(geometry.positions.size(), 4);
        const std::array<Vec3, 3> corners{facet.a, facet.b, facet.c};
        for (size_t k = 0; k < corners.size(); ++k) {
            const Vec3 corner = corners[k];
            // The two halves of a flat quad follow one another, so looking a few vertices back finds shared corners.
            size_t vertex = firstShared;
            // Normals must agree too, so corners at a crease get vertices of their own and the
            // shading stays flat.
            const auto matches = [&] {
                return geometry.positions[vertex] == corner && geometry.uvs[vertex] == facet.uv[k] &&
                       geometry.colors[vertex] == shade && geometry.glow[vertex] == facet.glow &&
                       glm::dot(geometry.normals[vertex], normal) > 0.9999f;
            };
            while (vertex < geometry.positions.size() && !matches()) ++vertex;
            if (vertex == geometry.positions.size()) {
                geometry.positions.push_back(corner);
                geometry.normals.push_back(normal);
                geometry.colors.push_back(shade);
                geometry.uvs.push_back(facet.uv[k]);
                geometry.glow.push_back(facet.glow);
            }
            geometry.indices.push_back(static_cast<uint32_t>(vertex));
        }
    }
}

void Group::addForm(Facets& facets) const {
    for (const auto& part : parts) part->addTo(facets);
}

}  // namespace render
