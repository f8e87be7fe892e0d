/*
 * Keeps the fight game's diamonds, reached level and ownership flags in the settings, with no copy
 * held here, and writes numbers into texts.
 */
#include "fight/level/balances.h"

#include <algorithm>

#include "platform/services/settings.h"
#include "progress/coins.h"
#include "progress/keys.h"

namespace diamonds {
namespace {

constexpr auto kKey = "Diamonds";

}  // namespace

int balance() { return std::max(0, settings::getInt(kKey)); }

void set(std::int64_t amount) { settings::setInt(kKey, coins::saturate(amount)); }

// Starts from balance(), which is at least 0, and adds in 64 bits, so set() can still saturate a
// sum that has outgrown an int.
void add(std::int64_t amount) { set(balance() + amount); }

}  // namespace diamonds

namespace fight {

int reachedLevel() { return std::clamp(settings::getInt(keys::kFightLevel), 0, kLastLevel); }

void showNumber(const Ref<ui::Text>& text, int number) {
    if (text) text->setText(std::to_string(number));
}

void showNumber(const List<Ref<ui::Text>>& texts, int number) {
    for (const Ref<ui::Text>& text : texts) showNumber(text, number);
}

// Only the value 1 counts as owned; prefix "PlayerFight" and number 2 make the key "PlayerFight2".
bool isOwned(const std::string& prefix, int number) { return settings::getInt(prefix + std::to_string(number)) == 1; }

void setOwned(const std::string& prefix, int number) { settings::setInt(prefix + std::to_string(number), 1); }

}  // namespace fight
