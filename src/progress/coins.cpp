/*
 * Keeps the balance under one settings key, with each change clamped by set.
 */
#include "progress/coins.h"

#include <algorithm>
#include <limits>

#include "platform/services/settings.h"

namespace coins {
namespace {

constexpr const char* kBalanceKey = "TotalCoins";

}  // namespace

int balance() { return std::max(0, settings::getInt(kBalanceKey)); }

void set(std::int64_t amount) { settings::setInt(kBalanceKey, saturate(amount)); }

// Taking 50 from 30 stores -20, which balance() reads as 0.
void add(std::int64_t amount) { set(balance() + amount); }

// Widened first, so doubling 2,000,000,000 gives the int maximum instead of overflowing.
void multiply(int factor) { set(std::int64_t{balance()} * factor); }

int saturate(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

}  // namespace coins
