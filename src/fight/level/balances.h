#pragma once

#include <cstdint>

#include "platform/ui/text.h"

/// The fight game's second balance. Like the coins, it stops at the ends of a 32-bit integer.
namespace diamonds {

int balance();
void set(std::int64_t amount);
void add(std::int64_t amount);

}  // namespace diamonds

namespace fight {

inline constexpr int kLastLevel = 29;

/// The stored level, from 0; the nearest one if there is no such level.
int reachedLevel();

/// Writes a plain number; does nothing for an absent text.
void showNumber(const Ref<ui::Text>& text, int number);
void showNumber(const List<Ref<ui::Text>>& texts, int number);

/// Whether the key prefix + number says that a hero or a power is owned.
bool isOwned(const std::string& prefix, int number);
void setOwned(const std::string& prefix, int number);

}  // namespace fight
