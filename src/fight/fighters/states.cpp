/*
 * Converts facings to and from the names that content uses, through one table searched both ways,
 * and works out which way one object must face to look at another.
 */
#include "fight/fighters/states.h"

#include <array>

namespace {

constexpr std::array<std::pair<const char*, DIRECTION>, 4> kDirections{
    {{"Right", DIRECTION::Right}, {"Left", DIRECTION::Left}, {"Up", DIRECTION::Up}, {"Down", DIRECTION::Down}}};

}  // namespace

void Codec<DIRECTION>::read(DIRECTION& to, const Value& from) {
    const auto given = valueAs<std::string>(from);
    for (const auto& [name, direction] : kDirections) {
        if (given != name) continue;
        to = direction;
        return;
    }
    raiseError("there is no direction named '" + given + "'");
}

Value Codec<DIRECTION>::write(DIRECTION from) {
    for (const auto& [name, direction] : kDirections) {
        if (from == direction) return toValue(std::string(name));
    }
    // A value without a name in the table is written as an empty value.
    return {};
}

DIRECTION fight::towards(const Object& from, const Object& to) {
    // At equal x the answer is Right.
    return to.position().x > from.position().x ? DIRECTION::Left : DIRECTION::Right;
}

COMPONENT(UnitState, Component) {
    FIELDS(currentState);
    OPERATIONS(SetState);
}
