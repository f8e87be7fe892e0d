/*
 * Writes coin amounts into texts. BalanceText starts when enabled, and each refresh books the next
 * one through keepShown, so the text follows changes made elsewhere.
 */
#include "progress/coin_text.h"

#include "progress/coins.h"

namespace coins {

std::string label(int amount) { return fmt::format("$ {}", amount); }

void show(const Ref<ui::Text>& text, int amount) {
    if (text) text->setText(label(amount));
}

int showBalance(const Ref<ui::Text>& text) {
    show(text, balance());
    return balance();
}

}  // namespace coins

COMPONENT(BalanceText, Component) {}

void BalanceText::onEnable() { refresh(); }

void BalanceText::refresh() { coins::keepShown(object().getInChildren<ui::Text>(), *this, &BalanceText::refresh); }
