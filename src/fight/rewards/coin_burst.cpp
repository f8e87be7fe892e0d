/*
 * Plays a coin shower whenever the component is enabled. onEnable() sets up the rotations, gives
 * each coin of the pile its own chain of delayed tweens through launch(), and starts count(),
 * which runs beside them on fixed waits. Nothing signals the end of the tweens, so the sound and
 * the number match the coins only through the constants above.
 */
#include "fight/rewards/coin_burst.h"

#include "platform/kits/tween/tween.h"
#include "platform/services/settings.h"

namespace {

constexpr int kUsualCoins = 10;
constexpr float kStagger = 0.1f;
constexpr float kPopSeconds = 0.3f;
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kVanishDelay = 1.5f;
constexpr float kPulseDelay = 1.2f;
constexpr float kPulseScale = 1.1f;
constexpr int kBeats = 10;
constexpr float kBeatSeconds = 0.1f;

}  // namespace

COMPONENT(CoinReward, Component) { FIELDS(pileOfCoins, counter, initialPos, initialRotation, coinsAmount, CoinSound); }

void CoinReward::onEnable() {
    if (coinsAmount == 0) coinsAmount = kUsualCoins;
    // launch() reads this list and initialPos by child number, so both need at least as many
    // entries as the pile has coins.
    initialRotation.assign(static_cast<std::size_t>(coinsAmount), math::kNoRotation);
    CoinRewardInstance = this;
    show(pileOfCoins);
    for (int i = 0; i < pileOfCoins->childCount(); ++i) launch(i);
    startRoutine(count());
}

void CoinReward::launch(int index) {
    namespace tween = kits::tween;
    using kits::Ease;
    const Ref<Object> coin = pileOfCoins->child(index);
    // Coin 3 pops up at 0.3 seconds, flies from 0.8 to 1.6, and shrinks away from 1.8 to 2.1.
    const float start = kStagger * static_cast<float>(index);
    coin->setPose(initialPos[index]->position(), initialRotation[index]);
    tween::scale(coin, 1, kPopSeconds).delay(start).ease(Ease::OutBack);
    tween::moveAnchored(coin, {}, kFlightSeconds).delay(start + kFlightDelay).ease(Ease::InBack);
    tween::rotate(coin, {}, kTurnSeconds).delay(start + kFlightDelay).ease(Ease::Flash);
    tween::scale(coin, 0, kPopSeconds).delay(start + kVanishDelay).ease(Ease::OutBack);
    tween::scale(counter->object().parent()->child(0), kPulseScale, kBeatSeconds)
        .loops(kBeats, tween::Loop::Yoyo)
        .ease(Ease::InOutSine)
        .delay(kPulseDelay);
}

Routine CoinReward::count() {
    co_await until::realSeconds(1);
    // Runs as a routine of its own, so the ten beats sound during the next wait instead of
    // delaying the number.
    startRoutine(chime());
    co_await until::realSeconds(1);
    // Read two seconds after the showing, so the amount must have been stored by then.
    counter->setText(text::shortest(settings::getFloat("reward")));
}

Routine CoinReward::chime() {
    for (int beat = 0; beat < kBeats; ++beat) {
        CoinSound->play();
        co_await until::seconds(kBeatSeconds);
    }
}
