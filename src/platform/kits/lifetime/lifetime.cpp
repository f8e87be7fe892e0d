/*
 * Spawns a copy of `leaves` where the object is destroyed, unless scenes are unloading.
 */
#include "platform/kits/lifetime/lifetime.h"

COMPONENT(kits::Lifetime, Component) { FIELDS(seconds, leaves); }

namespace kits {

void Lifetime::onDestroy() {
    if (leaves && !scenes::unloading()) spawn(leaves, object().position(), object().rotation());
}

}  // namespace kits
