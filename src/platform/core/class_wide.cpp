/*
 * Chains each `Resettable` into one list as it is constructed, so that `resetAll` can reach
 * class-wide values of every type through one virtual call.
 */
#include "platform/core/class_wide.h"

namespace detail {
namespace {

// Constant-initialised, so it is null before the constructor of any static value runs and pushes
// itself in front.
Resettable* first = nullptr;

}  // namespace

Resettable::Resettable() : next_(std::exchange(first, this)) {}

void Resettable::resetAll() {
    for (Resettable* value = first; value; value = value->next_) value->reset();
}

}  // namespace detail
