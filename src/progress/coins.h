#pragma once

#include <cstdint>

/// The coin balance that all games share. Every change goes through here, and stops at the ends of a 32-bit integer.
namespace coins {

/// A negative amount in the store reads as 0.
int balance();
void set(std::int64_t amount);
/// A negative amount takes coins away.
void add(std::int64_t amount);
void multiply(int factor);
/// The nearest amount that a balance can hold.
int saturate(std::int64_t amount);

}  // namespace coins
