/*
 * Keeps an arrow turned to a tagged target through a call that re-arms itself instead of a frame
 * hook. The two static entry points differ in how they find the arrow, then both replace target
 * and way together, so a route from an earlier aim cannot linger.
 */
#include "rescue/actors/guide_arrow.h"

#include <limits>

COMPONENT(AmbulanceArrow, Component) {
    FIELDS(target, way);
    OPERATIONS(chk);
}

namespace {

/// Nearer than this to a corner, the arrow points on to the next one.
constexpr float kTurnLead = 10;

// Projects the point onto the segment with height ignored. From (0,0,0) to (10,0,0), a point 4
// along and 3 aside gives 40 / 100 = 0.4, hence distance 3. A zero-length segment measures from
// its start.
float flatDistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = math::flat(to - from);
    const float length = math::dot(along, along);
    const float share = length > 0 ? math::clamp01(math::dot(math::flat(point - from), along) / length) : 0;
    return math::length(math::flat(point - (from + along * share)));
}

}  // namespace

void AmbulanceArrow::pointAt(std::string_view tag, Ref<Object> way) {
    if (const Ref<Object> arrow = scenes::find("ambArrow")) arrow->get<AmbulanceArrow>()->aimAt(tag, std::move(way));
}

void AmbulanceArrow::pointFrom(const Object& carrier, std::string_view tag) {
    if (const Ref<AmbulanceArrow> guide = carrier.getInChildren<AmbulanceArrow>(Hidden::Include)) guide->aimAt(tag, {});
}

void AmbulanceArrow::aimAt(std::string_view tag, Ref<Object> way) {
    target = scenes::findWithTag(tag);
    this->way = std::move(way);
}

void AmbulanceArrow::onStart() {
    instance = this;
    chk();
}

void AmbulanceArrow::chk() {
    if (target) object().lookAt(aim());
    callAfter(timing::delta(), &AmbulanceArrow::chk);
}

Vec3 AmbulanceArrow::aim() const {
    const Ref<Object> corners = way && way->active() ? way->findChild("Corners") : Ref<Object>{};
    if (!corners || corners->childCount() < 2) return target->position();
    const Vec3 here = object().position();
    int leg = 0;
    float nearest = std::numeric_limits<float>::max();
    for (int index = 0; index + 1 < corners->childCount(); ++index) {
        const float distance =
            flatDistanceToSegment(here, corners->child(index)->position(), corners->child(index + 1)->position());
        // Strictly less, so on a shared corner the earlier leg wins.
        if (distance < nearest) nearest = distance, leg = index;
    }
    const int next = leg + 1;
    const bool last = next + 1 >= corners->childCount();
    // With three corners, leg 1 has next = 2, the last, so the live target replaces the corner.
    if (last) return target->position();
    const Vec3 corner = corners->child(next)->position();
    const bool turning = math::length(math::flat(corner - here)) < kTurnLead;
    return turning ? corners->child(next + 1)->position() : corner;
}
