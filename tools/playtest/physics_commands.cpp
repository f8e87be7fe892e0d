// Commands that let a script look at the colliders. They see solid ones only, unless `triggers` is true.

#include "platform/physics/queries.h"
#include "playtest/command.h"

namespace {

/// Reads { layers =, triggers =, ignore = }, all of which are optional.
physics::Filter filterOf(const Value& options) {
    physics::Filter filter(physics::kDefaultLayers, physics::Triggers::Skip);
    if (options.isNone()) return filter;
    const Table& table = options.asTable();
    if (!table["layers"].isNone()) filter.mask = valueAs<LayerMask>(table["layers"]);
    if (!table["triggers"].isNone() && table["triggers"].asBool()) filter.triggers = physics::Triggers::Hit;
    filter.ignored = valueAs<Ref<Object>>(table["ignore"]).get();
    return filter;
}

}  // namespace

/// raycast(origin, direction, [distance], [options]) gives { object, point, normal, distance }, or nil for a miss.
COMMAND(raycast) {
    const physics::Hit hit = physics::raycast(arguments.get<Vec3>(0), arguments.get<Vec3>(1),
                                              arguments.get<float>(2, math::kInfinity), filterOf(arguments[3]));
    if (!hit) return {};
    return Value::record({{"distance", hit.distance},
                          {"normal", toValue(hit.normal)},
                          {"object", hit.object()},
                          {"point", toValue(hit.point)}});
}

/// overlap(center, radius, [options]) gives the objects whose colliders reach into the sphere.
COMMAND(overlap) {
    std::vector<Value> objects;
    for (const Ref<physics::Collider>& collider :
         physics::overlapSphere(arguments.get<Vec3>(0), arguments.get<float>(1), filterOf(arguments[2]))) {
        objects.emplace_back(Ref<Object>(collider->object()));
    }
    return Value::list(std::move(objects));
}
