#pragma once

class Object;

namespace kits {

/// Half the longest side of the box around the meshes shown on and below an object; 0 without any.
float largestExtent(const Object& object);

}  // namespace kits
