/*
 * Holds the surface size and raises any axis below 1 to 1.
 */
#include "platform/core/screen.h"

#include <glm/common.hpp>

namespace screen {
namespace {

glm::ivec2 current = kDefaultSize;

}  // namespace

glm::ivec2 size() { return current; }

void setSize(glm::ivec2 size) { current = glm::max(size, glm::ivec2(1)); }

}  // namespace screen
