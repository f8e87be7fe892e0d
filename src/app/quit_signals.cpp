#include "app/quit_signals.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace quit_signals {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the game may take from the signal to the end of its main loop, and then to close and save.
constexpr auto kUntilClosing = std::chrono::milliseconds(800);
constexpr auto kForClosing = std::chrono::milliseconds(2000);
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<bool> asked{false};
std::atomic<bool> closing{false};
sem_t arrived;

void onSignal(int number) {
    // A second signal means that the player will not wait.
    if (asked.exchange(true)) _exit(128 + number);
    sem_post(&arrived);
}

/// Ends the process when the main loop cannot get to its end in time, as inside a long load.
void watch() {
    while (sem_wait(&arrived) != 0) {
    }
    const Clock::time_point start = Clock::now();
    while (Clock::now() < start + kUntilClosing + (closing ? kForClosing : Clock::duration::zero())) {
        std::this_thread::sleep_for(kPoll);
    }
    constexpr char kMessage[] = "mech-shift: quit before it could save; progress is as it was last saved\n";
    [[maybe_unused]] const auto ignored = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(EXIT_FAILURE);
}

}  // namespace

void catchAll() {
    sem_init(&arrived, 0, 0);
    std::thread(&watch).detach();
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : kSignals) sigaction(number, &action, nullptr);
}

bool received() { return asked; }

void noteClosing() { closing = true; }

}  // namespace quit_signals
