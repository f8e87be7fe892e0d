#pragma once

/// The spider hero, the sword hero and the strong hero.
enum class PlayerType { Spider, IronMan, Hulk };

namespace fight {

inline constexpr int kHeroCount = 3;

/// A hero's place in the lists that put the strong hero before the sword hero.
constexpr int slotOf(int hero) { return (kHeroCount - hero) % kHeroCount; }

}  // namespace fight
