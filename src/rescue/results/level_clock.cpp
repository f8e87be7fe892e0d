/*
 * Runs the level's clock as a chain of calls: each step changes `timeCount` by the frame time,
 * writes the text and arms the next step. Enabling picks the direction, down from the game
 * manager's seconds for the level or up from the stunt run's start value. `Ui_Handler` stops the
 * chain at an outcome and restarts the countdown after a pause.
 */
#include "rescue/results/level_clock.h"

#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "progress/keys.h"
#include "rescue/level/choices.h"
#include "rescue/level/game_manager.h"
#include "rescue/level/stunt_run.h"
#include "rescue/results/ui_handler.h"

COMPONENT(TimerScript, Component) {
    FIELDS(timerText, timeCount, m);
    OPERATIONS(m12, m3);
}

void TimerScript::onEnable() {
    instance = this;
    m = settings::getInt(keys::kRescueGame);
    countsDown_ = rescue::isRescueGame();
    if (countsDown_) {
        GameManager& game = *GameManager::instance;
        game.TimeCount = true;
        countDownFrom(game.Timer[game.LevelCount]);
    } else if (rescue::isStuntGame()) {
        timeCount = StuntRun::current ? StuntRun::current->clockStart() : 0;
        m3();
    }
}

void TimerScript::onDisable() {
    if (countsDown_ && GameManager::instance) GameManager::instance->TimeCount = false;
}

void TimerScript::countDownFrom(float seconds) {
    timeCount = seconds;
    m12();
}

void TimerScript::stop() {
    cancelCalls(&TimerScript::m12);
    cancelCalls(&TimerScript::m3);
    if (countsDown_ && GameManager::instance) GameManager::instance->TimeCount = false;
}

void TimerScript::m12() {
    GameManager& game = *GameManager::instance;
    if (game.TimeCount) {
        timeCount -= timing::delta();
        if (timeCount <= 0) {
            Ui_Handler::instance->GameFail();
            game.TimeCount = false;
            timeCount = 0;
        }
        // At zero this still arms one more step after `GameFail`; that step finds `TimeCount`
        // false, writes 0 again and lets the chain end. Only `countDownFrom` starts it anew.
        rearm(timing::delta(), &TimerScript::m12);
    }
    timerText->text = text::fixed(timeCount);
}

void TimerScript::m3() {
    timeCount += timing::delta();
    timerText->text = text::fixed(timeCount);
    rearm(timing::delta(), &TimerScript::m3);
}
