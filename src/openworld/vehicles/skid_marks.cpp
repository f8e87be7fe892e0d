/*
 * Draws dark trails behind sliding wheels. On its first late frame the scene's mark keeper gives
 * each wheel it finds a trail component, which adds a section on every physics step that slips
 * enough and passes back the number of its previous one. These numbers chain sections into trails
 * inside a fixed ring, where new sections overwrite the oldest. The mesh is rebuilt at most once a
 * frame, and only after a section was added. Its corners are world positions, so the keeper's
 * object has to stay at the origin.
 */
#include "openworld/vehicles/skid_marks.h"

#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace {

// Slip becomes opacity: a slip of 0.8 gives 0.4, and from 2 upwards the mark is fully dark.
constexpr float kIntensityPerSlip = 0.5f;
constexpr float kStepsAhead = 2;

void addEdge(render::Geometry& geometry, const Skidmarks_KRV::markSection& section, float along) {
    geometry.positions.insert(geometry.positions.end(), {section.posl, section.posr});
    geometry.normals.insert(geometry.normals.end(), 2, section.normal);
    geometry.colors.insert(geometry.colors.end(), 2, Color{0, 0, 0, section.intensity});
    geometry.uvs.insert(geometry.uvs.end(), {Vec2(0, along), Vec2(1, along)});
}

}  // namespace

COMPONENT(Skidmarks_KRV, Component) {
    FIELDS(maxMarks, markWidth, groundOffset, minDistance, indexShift, numMarks, updated, skidmake);
    OPERATIONS(AddSkidMark);
}

COMPONENT(WheelSkidmarks_KRV, Component) { FIELDS(skidCaller, startSlipValue, skidmarks, lastSkidmark, wheel_col); }

void Skidmarks_KRV::onCreate() {
    // At least one slot is kept, because slots are found by a remainder over the count, which must
    // not be zero.
    skidmarks.assign(std::max(maxMarks, 1), {});
    Shared<render::Mesh>& mesh = sibling<render::MeshRenderer>()->mesh;
    if (!mesh) mesh = Shared<render::Mesh>::make();
}

int Skidmarks_KRV::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return kNoMark;
    // Numbers keep growing while slots repeat: with 1024 slots, section 1030 overwrites slot 6.
    markSection& section = skidmarks[numMarks % skidmarks.count()];
    section.pos = pos + normal * groundOffset;
    section.normal = normal;
    section.intensity = std::min(intensity, 1.0f);
    section.lastIndex = lastIndex;
    if (lastIndex != kNoMark) {
        markSection& previous = skidmarks[lastIndex % skidmarks.count()];
        const Vec3 across = math::normalized(math::cross(section.pos - previous.pos, normal));
        section.posl = section.pos + across * (markWidth / 2);
        section.posr = section.pos - across * (markWidth / 2);
        section.tangent = Vec4(across, 1);
        // The first section of a trail has no direction of its own, so it takes its edges from the
        // second. Until then it has no width, and it is never drawn as the end of a piece.
        if (previous.lastIndex == kNoMark) {
            previous.tangent = section.tangent;
            previous.posl = section.posl;
            previous.posr = section.posr;
        }
    }
    updated = true;
    return numMarks++;
}

void Skidmarks_KRV::onLateFrame() {
    if (!std::exchange(skidmake, true)) {
        for (const auto& wheel : scenes::findAll<physics::Wheel>()) wheel->object().add<WheelSkidmarks_KRV>();
    }
    if (std::exchange(updated, false)) rebuildMesh();
}

void Skidmarks_KRV::rebuildMesh() {
    render::Geometry geometry;
    for (const markSection& section : skidmarks) {
        // Skips trail starts, unused slots and sections whose predecessor may have been
        // overwritten. With 1024 slots and 1030 sections added, a link to number 6 or below is
        // dropped and one to 7 is drawn.
        if (section.lastIndex == kNoMark || section.lastIndex <= numMarks - skidmarks.count()) continue;
        const auto first = static_cast<std::uint32_t>(geometry.positions.size());
        addEdge(geometry, skidmarks[section.lastIndex % skidmarks.count()], 0);
        addEdge(geometry, section, 1);
        // Corners 0 and 1 are the earlier edge, left and right, and 2 and 3 the later one. The two
        // triangles share the diagonal from 1 to 2.
        for (const std::uint32_t corner : {0, 2, 1, 2, 3, 1}) geometry.indices.push_back(first + corner);
    }
    sibling<render::MeshRenderer>()->mesh->setGeometry(std::move(geometry));
}

void WheelSkidmarks_KRV::onStart() {
    skidCaller = object().root();
    wheel_col = sibling<physics::Wheel>();
    skidmarks = scenes::findFirst<Skidmarks_KRV>();
    if (!skidmarks) logging::info("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks_KRV::onPhysicsStep() {
    const physics::WheelContact& contact = wheel_col->contact();
    const float slip = std::abs(contact.sidewaysSlip);
    // Forgetting the last number ends the trail, so the next slide starts a new one instead of
    // being joined to this one across the gap.
    if (!skidmarks || slip <= startSlipValue) {
        lastSkidmark = Skidmarks_KRV::kNoMark;
        return;
    }
    // The mark is laid where the vehicle's speed will carry the contact in two physics steps. At
    // 20 metres a second and a step of 0.02 seconds that is 0.8 metres ahead.
    const Vec3 lead = skidCaller->get<physics::Body>()->velocity * (kStepsAhead * timing::kPhysicsStep);
    lastSkidmark = skidmarks->AddSkidMark(contact.point + lead, contact.normal, slip * kIntensityPerSlip, lastSkidmark);
}
