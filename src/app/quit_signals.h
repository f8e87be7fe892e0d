#pragma once

/// A quit asked for by a signal (SIGTERM, SIGINT, SIGHUP) ends the game within two seconds, wherever it is.
namespace quit_signals {

/// Installs the handlers; before the window opens, so that the game's own hold.
void catchAll();
/// A signal asked the game to quit. The main loop ends at once; then the game saves what it can.
bool received();
/// The main loop has ended: the game now closes and saves, which gets a little more time of its own.
void noteClosing();

}  // namespace quit_signals
